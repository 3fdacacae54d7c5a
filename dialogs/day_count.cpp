#include "dialogs/day_count.h"

namespace dialogs {

std::int64_t DayCountBetween(const QDate& from, const QDate& to) {
    return from.daysTo(to);
}

} // namespace dialogs
