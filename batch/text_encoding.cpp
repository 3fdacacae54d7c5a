#include "batch/text_encoding.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <stdexcept>

namespace batch {
namespace {

std::string lowerWithoutHyphens(std::string_view name) {
    std::string out;
    for (const char c : name)
        if (c != '-' && c != '_')
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The length of the UTF-8 sequence starting at `text`, 0 when it is not a valid one, or the
// negated number of bytes present when the text ends inside an otherwise valid sequence.
int utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        if (static_cast<std::size_t>(i) >= text.size())
            return -i;
        const unsigned char b = byte(static_cast<std::size_t>(i));
        if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

// Whether `text` is valid UTF-8, allowing a sequence cut by the end when `cutAllowed`.
bool validUtf8(std::string_view text, bool cutAllowed) {
    while (!text.empty()) {
        if (static_cast<unsigned char>(text.front()) < 0x80) {
            text.remove_prefix(1);
            continue;
        }
        const int length = utf8SequenceLength(text);
        if (length < 0)
            return cutAllowed;
        if (length == 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(length));
    }
    return true;
}

} // namespace

std::optional<Encoding> encodingNamed(std::string_view name) {
    const std::string key = lowerWithoutHyphens(name);
    if (key == "utf8")
        return Encoding::Utf8;
    if (key == "cp932" || key == "shiftjis" || key == "sjis")
        return Encoding::Cp932;
    return std::nullopt;
}

Encoding detectEncoding(std::string_view start, bool complete) {
    if (start.starts_with(Utf8ByteOrderMark) || validUtf8(start, !complete))
        return Encoding::Utf8;
    return Encoding::Cp932;
}

bool isValidUtf8(std::string_view text) {
    return validUtf8(text, false);
}

FieldDecoder::FieldDecoder(Encoding encoding) : encoding_(encoding) {
    if (encoding_ == Encoding::Cp932) {
        converter_ = iconv_open("UTF-8", "CP932");
        if (converter_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv cannot convert CP932 to UTF-8");
    }
}

FieldDecoder::~FieldDecoder() {
    if (converter_ != reinterpret_cast<iconv_t>(-1))
        iconv_close(converter_);
}

bool FieldDecoder::decode(std::string& text) {
    if (encoding_ == Encoding::Utf8)
        return isValidUtf8(text);
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        return true;
    // A CP932 character becomes at most three bytes of UTF-8.
    scratch_.resize(text.size() * 3);
    char* in = text.data();
    std::size_t inLeft = text.size();
    char* out = scratch_.data();
    std::size_t outLeft = scratch_.size();
    iconv(converter_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter_, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1))
        return false;
    scratch_.resize(scratch_.size() - outLeft);
    text.swap(scratch_);
    return true;
}

} // namespace batch
