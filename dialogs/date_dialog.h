#pragma once
// The date dialog: turns a day offset into a date on a month calendar and, when the user confirms,
// the chosen date back into an offset. Closing it any other way keeps the offset it was given.
// Offsets count from the day the dialog is built with, never from a clock of its own, so that it
// agrees with the window that opens it however long that window has been open. Besides the design's
// buttons it has 「今日」, which selects the day of offset 0, and shows the month it holds inside
// the window as well as in its caption.
#include <QDate>
#include <QDialog>

#include <cstdint>

class QLabel;
class QPushButton;
class CalendarGrid;

class DateDialog : public QDialog {
    Q_OBJECT
  public:
    // `offsetsCountFrom` is the day of offset 0.
    explicit DateDialog(const QDate& offsetsCountFrom, QWidget* parent = nullptr);

    // The offset shown on opening and, after "決定", the offset of the chosen date.
    void setDayOffset(std::int32_t days) { dayOffset_ = days; }
    std::int32_t dayOffset() const { return dayOffset_; }

    CalendarGrid* calendar() const { return calendar_; }

    void showDayOffset();
    void previousYear();  // "前年"
    void nextYear();      // "翌年"
    void previousMonth(); // "先月"
    void nextMonth();     // "翌月"
    void confirm();       // "決定"
    void showToday();     // 「今日」: selects the day of offset 0, without confirming

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void refreshCaption();
    // Day 1 first, then year, month and day, so that every step is a real date.
    void showDate(const QDate& date);
    QPushButton* addButton(const char* name, const QString& caption, const QRect& place,
                           void (DateDialog::*handler)());

    QDate offsetsCountFrom_;
    std::int32_t dayOffset_ = 0;
    CalendarGrid* calendar_ = nullptr;
    QLabel* monthLabel_ = nullptr;
};
