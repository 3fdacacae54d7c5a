#pragma once
#include <QDate>

#include <cstdint>

namespace dialogs {

// Whole calendar days from one date to the other: negative when `to` is the earlier one.
std::int64_t DayCountBetween(const QDate& from, const QDate& to);

} // namespace dialogs
