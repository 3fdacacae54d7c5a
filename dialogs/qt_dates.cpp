#include "dialogs/qt_dates.h"

namespace dialogs {

std::chrono::year_month_day CalendarDateOf(const QDate& date) {
    if (!date.isValid())
        return {};
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    if (year < 0)
        ++year;
    if (year < static_cast<int>(std::chrono::year::min()) ||
        year > static_cast<int>(std::chrono::year::max()))
        return {};
    return std::chrono::year(year) / month / day;
}

} // namespace dialogs
