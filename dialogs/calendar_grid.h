#pragma once
// A month calendar drawn as a 7 x 7 grid: a header row of the locale's short weekday names above
// six week rows of day numbers. It holds one date, shows that date's month with the day selected,
// lets the user select another day of the month, and steps by month and by year with the day
// clamped to the target month.
#include "dialogs/qt_dates.h"

#include <QDate>
#include <QTableWidget>

enum class DateElement { Year = 1, Month = 2, Day = 3 };

class CalendarGrid : public QTableWidget {
    Q_OBJECT
  public:
    // The years the calendar can hold; its caption shows four-digit years, and every date in
    // this span lies within a 32-bit day offset of any today.
    static constexpr int FirstYear = 1;
    static constexpr int LastYear = 9999;
    static constexpr int GridLineWidth = 1;

    explicit CalendarGrid(dialogs::TodayFunction today, QWidget* parent = nullptr);

    static bool isLeapYear(int year);
    static int daysPerMonth(int year, int month);
    int daysThisMonth() const;

    QDate calendarDate() const { return date_; }
    // Stores the date, redraws and reports the change; a date outside the calendar's years is
    // ignored.
    void setCalendarDate(const QDate& date);

    int dateElement(DateElement element) const;
    // Takes a year, month or day that differs from the held one and makes a real date with the
    // other two; anything else changes nothing.
    void setDateElement(DateElement element, int value);
    int year() const { return date_.year(); }
    int month() const { return date_.month(); }
    int day() const { return date_.day(); }
    void setYear(int year) { setDateElement(DateElement::Year, year); }
    void setMonth(int month) { setDateElement(DateElement::Month, month); }
    void setDay(int day) { setDateElement(DateElement::Day, day); }

    // Day number shown in column 0 of the first week row (-5..1).
    int monthOffset() const { return monthOffset_; }
    // Weekday of column 0: 1 Monday ... 7 Sunday.
    int startOfWeek() const { return startOfWeek_; }
    void setStartOfWeek(int weekday);
    bool useCurrentDate() const { return useCurrentDate_; }
    void setUseCurrentDate(bool follow);
    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

    QString cellText(int column, int row) const;
    // Whether the current cell may move to (column, row).
    bool maySelectCell(int column, int row) const;

    void changeMonth(int delta);
    void previousMonth() { changeMonth(-1); }
    void nextMonth() { changeMonth(+1); }
    void nextYear() { stepYear(+1); }
    void previousYear() { stepYear(-1); }

    // Recomputes the month offset and the cell texts and moves the current cell to the held day.
    void updateCalendar();

  signals:
    // Raised after every change of the date.
    void dateChanged();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void chooseDayAt(const QModelIndex& current);
    void reportChange() { emit dateChanged(); }
    void stepYear(int delta);
    void fillCells();
    void layOutCellsEvenly();
    static bool inCalendarYears(const QDate& date);

    dialogs::TodayFunction today_;
    QDate date_;
    int monthOffset_ = 0;
    int startOfWeek_ = 1;
    bool useCurrentDate_ = true;
    bool readOnly_ = false;
    bool updating_ = false;
};
