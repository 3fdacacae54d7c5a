#include "tests/fuzz/shown_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Moves past the digits at the front; false when there are none.
bool skipDigits(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && isDigit(text[count]))
        ++count;
    text.remove_prefix(count);
    return count > 0;
}

double valueOf(std::string_view text) {
    return std::strtod(std::string(text).c_str(), nullptr);
}

// Fifteen significant digits may be off by half a unit in the fifteenth digit; the conversions
// back and forth add a little more.
constexpr double GeneralRelativeError = 6e-15;

} // namespace

void expect(bool holds, const char* what, std::string_view detail) {
    if (holds)
        return;
    std::fprintf(stderr, "invariant violated: %s [%.*s]\n", what, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

std::optional<double> plainNumber(std::string_view text) {
    std::string_view rest = text;
    if (rest.starts_with('-'))
        rest.remove_prefix(1);
    if (!skipDigits(rest))
        return std::nullopt;
    if (rest.starts_with('.')) {
        rest.remove_prefix(1);
        skipDigits(rest);
    }
    if (rest.starts_with('E')) {
        rest.remove_prefix(1);
        if (rest.starts_with('-'))
            rest.remove_prefix(1);
        if (!skipDigits(rest))
            return std::nullopt;
    }
    if (!rest.empty())
        return std::nullopt;
    const double value = valueOf(text);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> largeRiskNumber(std::string_view text) {
    const std::size_t marker = text.find("+e");
    if (marker != 5 || !isDigit(text[0]) || text[0] == '0' || text[1] != '.' || !isDigit(text[2]) ||
        !isDigit(text[3]) || !isDigit(text[4]))
        return std::nullopt;
    std::string_view power = text.substr(marker + 2);
    const std::string exponent(power);
    if (!skipDigits(power) || !power.empty())
        return std::nullopt;
    return valueOf(text.substr(0, marker)) * std::pow(10.0, valueOf(exponent));
}

double lastPlace(std::string_view text) {
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos || point + 1 == text.size())
        return 1;
    return std::pow(10.0, -static_cast<double>(text.size() - point - 1));
}

void expectGeneralText(std::string_view text, double value) {
    const std::optional<double> shown = plainNumber(text);
    expect(shown.has_value(), "a general text is a plain number", text);
    std::size_t digits = 0;
    bool leading = true;
    for (char c : text.substr(0, text.find('E'))) {
        if (!isDigit(c) || (leading && c == '0'))
            continue;
        leading = false;
        ++digits;
    }
    expect(digits <= 15, "a general text has at most fifteen significant digits", text);
    expect(std::fabs(*shown - value) <= std::fabs(value) * GeneralRelativeError,
           "a general text shows its value", text);
}

void expectCutText(std::string_view text, double value) {
    const std::optional<double> shown = plainNumber(text);
    expect(shown.has_value() && text.find('E') == std::string_view::npos,
           "a cut text is a fixed-notation number", text);
    const double rounding = std::fabs(value) * GeneralRelativeError;
    const bool sameSign = *shown == 0 || (*shown < 0) == (value < 0);
    const double cutOff = std::fabs(value) - std::fabs(*shown);
    expect(sameSign && cutOff >= -rounding && cutOff < lastPlace(text) + rounding,
           "a cut text shows its value cut toward zero", text);
}

} // namespace fuzz
