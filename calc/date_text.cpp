#include "calc/date_text.h"

#include <cmath>
#include <cstdint>

namespace calc {

namespace chrono = std::chrono;

std::string dateText(chrono::year_month_day date) {
    if (!date.ok())
        return {};
    return monthText(date.year(), date.month()) +
           std::to_string(static_cast<unsigned>(date.day())) + "日";
}

std::string monthText(chrono::year year, chrono::month month) {
    return std::to_string(static_cast<int>(year)) + "年" +
           std::to_string(static_cast<unsigned>(month)) + "月";
}

namespace {

constexpr double DatedOffsetLimit = 1'000'000;

} // namespace

std::optional<chrono::year_month_day> dateAtOffset(chrono::year_month_day offsetsCountFrom,
                                                   double offset) {
    if (!offsetsCountFrom.ok() || !(std::fabs(offset) < DatedOffsetLimit))
        return std::nullopt;
    const auto days = chrono::days(static_cast<std::int32_t>(std::floor(offset)));
    const chrono::year_month_day date(chrono::sys_days(offsetsCountFrom) + days);
    if (!date.ok())
        return std::nullopt;
    return date;
}

} // namespace calc
