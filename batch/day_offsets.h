#pragma once
// Stand-in for the dated rows' rules until their Qt-free form is on main: the day offset of a
// calendar date as seen on a given today, as the window's date dialog makes it.
#include <chrono>
#include <cstdint>

namespace batch {

std::int32_t DayOffsetOf(std::chrono::year_month_day date, std::chrono::year_month_day today);
std::chrono::year_month_day AccidentBaseline();

} // namespace batch
