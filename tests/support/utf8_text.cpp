/*
 * Prints a Utf8Text for GoogleTest as the text between quotes followed by its code points in
 * parentheses. PrintTo walks the bytes from the front and asks frontCodePoint for one well-formed
 * sequence at a time. quoted decides how that code point stands in the quoted text, and formatted
 * renders the hex forms. A byte that begins no valid sequence is shown alone as \xNN in the text
 * and <NN> in the list, so no input stops the printing.
 */
#include "tests/support/utf8_text.h"

#include <cstdio>
#include <vector>

namespace texttest {
namespace {

struct CodePoint {
    char32_t value;
    std::size_t length; // in bytes
};

// The code point at the front of `bytes` when they begin with a well-formed UTF-8 sequence: no
// overlong form, no surrogate, nothing beyond U+10FFFF, no sequence cut short.
std::optional<CodePoint> frontCodePoint(std::string_view bytes) {
    // byte(0) is read before any size check, so the view must not be empty; PrintTo only calls
    // with a non-empty rest.
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    const unsigned lead = byte(0);
    if (lead < 0x80)
        return CodePoint{lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    unsigned secondLow = 0x80;
    unsigned secondHigh = 0xBF;
    // C0 and C1 are left out because they could only encode overlong forms of code points below
    // U+0080.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        // E0 needs a second byte of at least A0 so that no overlong form is accepted; ED allows at
        // most 9F, so ED A0 80, which would be U+D800, a surrogate, is rejected.
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;
        secondHigh = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        // F0 needs at least 90 to exclude overlong forms; F4 allows at most 8F, so F4 90 80 80,
        // which would be U+110000, is rejected.
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return std::nullopt;
    }
    if (bytes.size() < length)
        return std::nullopt;
    for (std::size_t at = 1; at < length; ++at) {
        const unsigned low = at == 1 ? secondLow : 0x80;
        const unsigned high = at == 1 ? secondHigh : 0xBF;
        if (byte(at) < low || byte(at) > high)
            return std::nullopt;
        // Each continuation byte adds six bits: for CE BC, (0x0E << 6) | 0x3C gives 0x3BC.
        value = value << 6 | (byte(at) & 0x3F);
    }
    return CodePoint{value, length};
}

std::string formatted(const char* pattern, unsigned value) {
    // Sixteen bytes hold the longest result produced here, such as "U+10FFFF".
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

bool isControl(char32_t c) {
    // Covers the C0 controls, DEL and the C1 controls.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The code point as it stands between the quotes: itself, or an escape when it would not show.
std::string quoted(std::string_view bytes, char32_t c) {
    switch (c) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '\n':
        return "\\n";
    case '\t':
        return "\\t";
    case '\r':
        return "\\r";
    default:
        return isControl(c) ? formatted("\\u%04X", c) : std::string(bytes);
    }
}

} // namespace

void PrintTo(const Utf8Text& text, std::ostream* out) {
    if (!text.text_) {
        *out << "(no text)";
        return;
    }
    std::string shown = "\"";
    std::vector<std::string> codes;
    for (std::string_view rest = *text.text_; !rest.empty();) {
        if (const std::optional<CodePoint> c = frontCodePoint(rest)) {
            shown += quoted(rest.substr(0, c->length), c->value);
            codes.push_back(formatted("U+%04X", c->value));
            rest.remove_prefix(c->length);
        } else {
            // Only the one byte is consumed, so the next byte is tried afresh: E6 followed by 'a'
            // prints as \xE6a with <E6> U+0061.
            const unsigned byte = static_cast<unsigned char>(rest.front());
            shown += formatted("\\x%02X", byte);
            codes.push_back(formatted("<%02X>", byte));
            rest.remove_prefix(1);
        }
    }
    *out << shown << '"';
    // An empty text prints only "" with no parentheses.
    if (codes.empty())
        return;
    *out << " (";
    for (std::size_t at = 0; at < codes.size(); ++at)
        *out << (at == 0 ? "" : " ") << codes[at];
    *out << ')';
}

} // namespace texttest
