#pragma once
// The two share fields of a nuclide mix add up to 100 %: typing one writes the rest into the other.
#include <string>
#include <string_view>

namespace calc {

// The text of the other share field when one reads `ownText`. A share above 100 or below 0 (or
// unreadable as a number above 0) counts as `outOfRange` for the complement only.
std::string complementPercentText(std::string_view ownText, double outOfRange);

} // namespace calc
