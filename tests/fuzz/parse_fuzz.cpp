// Lenient number and integer parsing on arbitrary bytes. A text either converts as a whole to a
// finite value or yields the fallback; surrounding spaces and full-width forms change nothing;
// whatever converts, its general text converts back to the same value.
#include "calc/display.h"
#include "calc/parse.h"
#include "tests/fuzz/shown_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

constexpr double NumberFallbackA = 0.04;
constexpr double NumberFallbackB = -7.5;
constexpr std::int32_t IntegerFallbackA = 20;
constexpr std::int32_t IntegerFallbackB = -3;

// The text as an input method would type it: every digit, sign, point and exponent letter in
// its full-width form.
std::string widened(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            out += "\xEF\xBC" + std::string(1, static_cast<char>('\x90' + (c - '0')));
        else if (c == '+')
            out += "＋";
        else if (c == '-')
            out += "－";
        else if (c == '.')
            out += "．";
        else if (c == 'E')
            out += "Ｅ";
        else if (c == 'e')
            out += "ｅ";
        else
            out += c;
    }
    return out;
}

std::string padded(std::string_view text) {
    return " \u3000\t" + std::string(text) + "\u3000 ";
}

void checkNumber(std::string_view text) {
    const double a = calc::parseNumberOr(text, NumberFallbackA);
    const double b = calc::parseNumberOr(text, NumberFallbackB);
    fuzz::expect(std::isfinite(a) && std::isfinite(b), "a parsed number is finite", text);
    const bool converted = a == b;
    fuzz::expect(converted || (a == NumberFallbackA && b == NumberFallbackB),
                 "a text either converts or yields the fallback", text);
    const auto sameAs = [&](std::string_view other) {
        return calc::parseNumberOr(other, NumberFallbackA) == a;
    };
    fuzz::expect(sameAs(padded(text)), "surrounding spaces change nothing", text);
    fuzz::expect(sameAs(widened(text)), "full-width forms read like ASCII ones", text);
    if (!converted)
        return;
    const std::string shown = calc::generalText(a);
    fuzz::expectGeneralText(shown, a);
    const double back = calc::parseNumberOr(shown, NumberFallbackB);
    fuzz::expect(std::fabs(back - a) <= std::fabs(a) * 6e-15, "a general text parses back", shown);
}

void checkInteger(std::string_view text) {
    const std::int32_t a = calc::parseIntegerOr(text, IntegerFallbackA);
    const std::int32_t b = calc::parseIntegerOr(text, IntegerFallbackB);
    const bool converted = a == b;
    fuzz::expect(converted || (a == IntegerFallbackA && b == IntegerFallbackB),
                 "an integer text either converts or yields the fallback", text);
    fuzz::expect(calc::parseIntegerOr(padded(text), IntegerFallbackA) == a,
                 "surrounding spaces change nothing for integers", text);
    fuzz::expect(calc::parseIntegerOr(widened(text), IntegerFallbackA) == a,
                 "full-width forms read like ASCII ones for integers", text);
    if (converted)
        fuzz::expect(calc::parseNumberOr(text, NumberFallbackA) == static_cast<double>(a),
                     "an integer text reads the same as a number", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkNumber(text);
    checkInteger(text);
    return 0;
}
