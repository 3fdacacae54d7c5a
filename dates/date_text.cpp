#include "dates/date_text.h"

#include <cmath>
#include <cstdint>

namespace dates {

namespace chrono = std::chrono;

std::string DateText(chrono::year_month_day date) {
    if (!date.ok())
        return {};
    return MonthText(date.year(), date.month()) +
           std::to_string(static_cast<unsigned>(date.day())) + "日";
}

std::string MonthText(chrono::year year, chrono::month month) {
    return std::to_string(static_cast<int>(year)) + "年" +
           std::to_string(static_cast<unsigned>(month)) + "月";
}

namespace {

constexpr double DatedOffsetLimit = 1'000'000;

} // namespace

std::optional<chrono::year_month_day> DateAtOffset(chrono::year_month_day offsetsCountFrom,
                                                   double offset) {
    if (!offsetsCountFrom.ok() || !(std::fabs(offset) < DatedOffsetLimit))
        return std::nullopt;
    const auto days = chrono::days(static_cast<std::int32_t>(std::floor(offset)));
    const chrono::year_month_day date(chrono::sys_days(offsetsCountFrom) + days);
    if (!date.ok())
        return std::nullopt;
    return date;
}

} // namespace dates
