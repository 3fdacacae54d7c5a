#pragma once
// The widgets' dates are Qt's QDate; the rules count days between std::chrono calendar dates.
// This is where one becomes the other.
#include <QDate>

#include <chrono>
#include <functional>

namespace dialogs {

// Where today's date comes from, so that tests can fix it.
using TodayFunction = std::function<QDate()>;

// The same day as a calendar date (QDate has no year 0: its year -1 is the calendar's year 0).
// An invalid QDate, or one beyond the calendar's years -32767..32767, is not a real date.
std::chrono::year_month_day CalendarDateOf(const QDate& date);

} // namespace dialogs
