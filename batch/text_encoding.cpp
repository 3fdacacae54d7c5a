#include "batch/text_encoding.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <limits>
#include <memory>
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

struct Utf8Evidence {
    std::size_t errors = 0;    // bytes that are no part of a valid character
    std::size_t multiByte = 0; // valid characters of more than one byte
};

// The evidence for UTF-8 in `text`, gathered until `enoughErrors` errors are found. A character
// cut by the end of the text counts as an error only when the text is `complete`.
Utf8Evidence examineUtf8(std::string_view text, bool complete, std::size_t enoughErrors) {
    Utf8Evidence evidence;
    while (!text.empty() && evidence.errors < enoughErrors) {
        if (static_cast<unsigned char>(text.front()) < 0x80) {
            text.remove_prefix(1);
            continue;
        }
        const int length = utf8SequenceLength(text);
        if (length < 0) {
            evidence.errors += complete ? 1 : 0;
            break;
        }
        if (length == 0) {
            ++evidence.errors;
            text.remove_prefix(1);
            continue;
        }
        ++evidence.multiByte;
        text.remove_prefix(static_cast<std::size_t>(length));
    }
    return evidence;
}

constexpr std::size_t AllErrors = std::numeric_limits<std::size_t>::max();

// A converter between UTF-8 and CP932 is part of the C library the program is built for: one that
// does not open is a fault of the installation that no input causes or cures, so it stays an
// exception, which halvenor-batch and the window's handlers report, rather than making every
// detection and every reading of an input fallible.
iconv_t openConverter(const char* to, const char* from) {
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    return converter;
}

iconv_t openCp932Converter() {
    return openConverter("UTF-8", "CP932");
}

// The bytes of `text` that do not decode as CP932, each skipped to go on; a character cut by the
// end counts only when the text is `complete`.
std::size_t cp932Errors(std::string text, bool complete) {
    const std::unique_ptr<void, int (*)(iconv_t)> converter(openCp932Converter(), iconv_close);
    std::array<char, 4096> decoded{};
    char* in = text.data();
    std::size_t inLeft = text.size();
    std::size_t errors = 0;
    while (inLeft > 0) {
        char* out = decoded.data();
        std::size_t outLeft = decoded.size();
        if (iconv(converter.get(), &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1))
            break;
        if (errno == E2BIG)
            continue;
        if (errno == EINVAL) {
            errors += complete ? 1 : 0;
            break;
        }
        ++errors;
        ++in;
        --inLeft;
    }
    return errors;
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

const char* encodingName(Encoding encoding) {
    return encoding == Encoding::Cp932 ? "CP932" : "UTF-8";
}

Encoding detectEncoding(std::string_view start, bool complete) {
    if (start.starts_with(Utf8ByteOrderMark))
        return Encoding::Utf8;
    const Utf8Evidence utf8 = examineUtf8(start, complete, AllErrors);
    if (utf8.errors == 0 ||
        (utf8.multiByte > 0 && utf8.errors < cp932Errors(std::string(start), complete)))
        return Encoding::Utf8;
    return Encoding::Cp932;
}

bool isValidUtf8(std::string_view text) {
    return examineUtf8(text, true, 1).errors == 0;
}

bool looksLikeUtf16(std::string_view start) {
    if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF"))
        return true;
    return start.size() >= 2 && (start[0] == '\0') != (start[1] == '\0');
}

fallible::Result<std::string> encodeAs(Encoding encoding, std::string_view utf8) {
    if (encoding == Encoding::Utf8)
        return std::string(utf8);
    const std::unique_ptr<void, int (*)(iconv_t)> converter(openConverter("CP932", "UTF-8"),
                                                            iconv_close);
    std::string in(utf8);
    // A character of UTF-8 takes no more bytes in CP932.
    std::string out(in.size(), '\0');
    char* from = in.data();
    std::size_t fromLeft = in.size();
    char* to = out.data();
    std::size_t toLeft = out.size();
    if (iconv(converter.get(), &from, &fromLeft, &to, &toLeft) == static_cast<std::size_t>(-1))
        return fallible::Failure{std::string("文字コード") + encodingName(encoding) +
                                 "で書けない文字があります"};
    out.resize(out.size() - toLeft);
    return out;
}

FieldDecoder::FieldDecoder(Encoding encoding) : encoding_(encoding) {
    if (encoding_ == Encoding::Cp932)
        converter_ = openCp932Converter();
}

FieldDecoder::~FieldDecoder() {
    if (converter_ != reinterpret_cast<iconv_t>(-1))
        iconv_close(converter_);
}

fallible::Result<void> FieldDecoder::decode(std::string& text) {
    if (encoding_ == Encoding::Utf8)
        return isValidUtf8(text) ? fallible::success() : undecodable();
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        return fallible::success();
    // A CP932 character becomes at most three bytes of UTF-8.
    scratch_.resize(text.size() * 3);
    char* in = text.data();
    std::size_t inLeft = text.size();
    char* out = scratch_.data();
    std::size_t outLeft = scratch_.size();
    iconv(converter_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter_, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1))
        return undecodable();
    scratch_.resize(scratch_.size() - outLeft);
    text.swap(scratch_);
    return fallible::success();
}

fallible::Result<void> FieldDecoder::undecodable() const {
    return fallible::Failure{std::string("文字コード") + encodingName(encoding_) +
                             "として読めません"};
}

} // namespace batch
