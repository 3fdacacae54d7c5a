#pragma once
// Dates as the user reads them, in Japanese: "2011年3月11日", "2011年3月". Texts are UTF-8.
#include <chrono>
#include <optional>
#include <string>

namespace calc {

// "2011年3月11日"; empty for a date that is not real.
std::string dateText(std::chrono::year_month_day date);

// "2011年3月".
std::string monthText(std::chrono::year year, std::chrono::month month);

// The date a day offset stands for: `offsetsCountFrom` moved by the offset's whole days (part of a
// day counts in the day it falls in). None for an offset that is not a number or lies a million
// days or more away, where no calendar date is worth showing.
std::optional<std::chrono::year_month_day>
dateAtOffset(std::chrono::year_month_day offsetsCountFrom, double offset);

} // namespace calc
