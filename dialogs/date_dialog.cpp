#include "dialogs/date_dialog.h"

#include "calc/date_text.h"
#include "dates/time_points.h"
#include "dialogs/calendar_grid.h"
#include "dialogs/qt_dates.h"

#include <QLabel>
#include <QPushButton>

#include <chrono>

namespace {

// The date an offset stands for, kept within the years the calendar can show.
QDate calendarDateFor(const QDate& offsetsCountFrom, std::int32_t days) {
    const QDate first(CalendarGrid::FirstYear, 1, 1);
    const QDate last(CalendarGrid::LastYear, 12, 31);
    const QDate target = offsetsCountFrom.addDays(days);
    return target < first ? first : target > last ? last : target;
}

} // namespace

DateDialog::DateDialog(const QDate& offsetsCountFrom, QWidget* parent)
    : QDialog(parent), offsetsCountFrom_(offsetsCountFrom) {
    setObjectName(QStringLiteral("TForm2"));
    setAttribute(Qt::WA_WindowPropagation); // the main window's font
    // The design's 257 x 177 and one row more for 「今日」.
    resize(257, 209);
    // The calendar's own today is the day of offset 0 as well.
    calendar_ = new CalendarGrid([day = offsetsCountFrom_] { return day; }, this);
    calendar_->setObjectName(QStringLiteral("CCalendar1"));
    calendar_->setGeometry(4, 4, 249, 105);
    connect(calendar_, &CalendarGrid::dateChanged, this, &DateDialog::refreshCaption);
    addButton("Button1", QStringLiteral("前年"), {8, 116, 75, 25}, &DateDialog::previousYear);
    addButton("Button2", QStringLiteral("翌年"), {88, 116, 75, 25}, &DateDialog::nextYear);
    addButton("Button3", QStringLiteral("先月"), {8, 148, 75, 25}, &DateDialog::previousMonth);
    addButton("Button4", QStringLiteral("翌月"), {88, 148, 75, 25}, &DateDialog::nextMonth);
    addButton("Button5", QStringLiteral("決定"), {176, 148, 75, 25}, &DateDialog::confirm)
        ->setDefault(true);
    addButton("TodayButton", QStringLiteral("今日"), {8, 180, 75, 25}, &DateDialog::showToday);
    // Beside the year buttons, right under the calendar: the month it shows.
    monthLabel_ = new QLabel(this);
    monthLabel_->setObjectName(QStringLiteral("MonthLabel"));
    monthLabel_->setGeometry(172, 116, 83, 25);
    monthLabel_->setAlignment(Qt::AlignCenter);
    QFont bold = monthLabel_->font();
    bold.setBold(true);
    monthLabel_->setFont(bold);
    refreshCaption();
}

// Return presses the focused button, and "決定" from anywhere else in the dialog; Escape closes the
// dialog without confirming.
QPushButton* DateDialog::addButton(const char* name, const QString& caption, const QRect& place,
                                   void (DateDialog::*handler)()) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setAutoDefault(true);
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

void DateDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    showDayOffset();
}

void DateDialog::showDayOffset() {
    showDate(calendarDateFor(offsetsCountFrom_, dayOffset_));
}

void DateDialog::showToday() {
    showDate(offsetsCountFrom_);
}

// Day 1 first, then year, month and day: every step on the way is a real date, whatever the
// calendar held before (29 February of a leap year when the target lies in a common year).
void DateDialog::showDate(const QDate& target) {
    calendar_->setDay(1);
    calendar_->setYear(target.year());
    calendar_->setMonth(target.month());
    calendar_->setDay(target.day());
    refreshCaption();
}

void DateDialog::previousYear() {
    calendar_->previousYear();
}
void DateDialog::nextYear() {
    calendar_->nextYear();
}
void DateDialog::previousMonth() {
    calendar_->previousMonth();
}
void DateDialog::nextMonth() {
    calendar_->nextMonth();
}

void DateDialog::confirm() {
    dayOffset_ = dates::DayOffsetOf(dialogs::CalendarDateOf(calendar_->calendarDate()),
                                    dialogs::CalendarDateOf(offsetsCountFrom_));
    accept();
}

void DateDialog::refreshCaption() {
    setWindowTitle(QString::asprintf("%04d/%02d", calendar_->year(), calendar_->month()));
    monthLabel_->setText(QString::fromStdString(
        calc::monthText(std::chrono::year(calendar_->year()),
                        std::chrono::month(static_cast<unsigned>(calendar_->month())))));
}
