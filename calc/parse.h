#pragma once
// Lenient parsing of what a user types into a number field: a text that does not convert as a
// whole yields the field's default, never an error. Surrounding spaces (ASCII and ideographic)
// are ignored and full-width digits, signs, decimal point and exponent letter from a Japanese
// input method read like their ASCII forms ("０．１５" reads 0.15). A value that is not finite
// (an overflowing exponent, "inf", "nan") also yields the default.
#include <cstdint>
#include <optional>
#include <string_view>

namespace calc {

// The number a text reads as, or nothing when it does not read.
std::optional<double> parseNumber(std::string_view text);
// Whole numbers only (no fraction, no exponent), within the signed 32-bit range.
std::optional<std::int32_t> parseInteger(std::string_view text);

double parseNumberOr(std::string_view text, double fallback);
// Empty, or nothing but spaces (ASCII and ideographic).
bool isBlank(std::string_view text);
std::int32_t parseIntegerOr(std::string_view text, std::int32_t fallback);

} // namespace calc
