#include "batch/day_offsets.h"

#include <algorithm>
#include <limits>

namespace batch {

std::int32_t DayOffsetOf(std::chrono::year_month_day date, std::chrono::year_month_day today) {
    if (!date.ok() || !today.ok())
        return 0;
    const std::int64_t days = (std::chrono::sys_days(date) - std::chrono::sys_days(today)).count();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        days, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::chrono::year_month_day AccidentBaseline() {
    using namespace std::chrono;
    return year(2011) / March / 11;
}

} // namespace batch
