#pragma once
// What the fuzz targets accept as a text the display rules can produce, and how far such a text
// may stand from the value it shows. A violated expectation aborts the fuzzer with a message.
#include <optional>
#include <string_view>

namespace fuzz {

// Stops the run with the message when the condition does not hold.
void expect(bool holds, const char* what, std::string_view detail = {});

// The value of a plain decimal text: an optional minus sign, digits, an optional full stop with
// digits, an optional exponent "E" with optional minus sign and digits. Nothing else.
std::optional<double> plainNumber(std::string_view text);

// The value of a large risk text "m.fff+eN" (one digit, three decimals, a power of ten).
std::optional<double> largeRiskNumber(std::string_view text);

// The place value of the last digit a fixed-notation text keeps: 0.01 for "1.23", 1 for "123".
double lastPlace(std::string_view text);

// A general text of `value` gives it back to fifteen significant digits.
void expectGeneralText(std::string_view text, double value);

// A fixed text made by cutting `value` toward zero gives it to the text's last digit: no digit
// raised, none of the whole part lost.
void expectCutText(std::string_view text, double value);

} // namespace fuzz
