#pragma once
// The date dialog: turns a day offset from today into a date on a month calendar and, when the
// user confirms, the chosen date back into an offset. Closing it any other way keeps the offset
// it was given.
#include "dialogs/qt_dates.h"

#include <QDialog>

#include <cstdint>

class QPushButton;
class TCCalendar;

class TForm2 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm2(dialogs::TodayFunction today, QWidget* parent = nullptr);

    // The offset shown on opening and, after "決定", the offset of the chosen date.
    void setDayOffset(std::int32_t days) { dayOffset_ = days; }
    std::int32_t dayOffset() const { return dayOffset_; }

    TCCalendar* calendar() const { return CCalendar1; }

    void FormShow();
    void Button1Click(); // "前年"
    void Button2Click(); // "翌年"
    void Button3Click(); // "先月"
    void Button4Click(); // "翌月"
    void Button5Click(); // "決定"

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void refreshCaption();
    QPushButton* addButton(const char* name, const QString& caption, const QRect& place,
                           void (TForm2::*handler)());

    dialogs::TodayFunction today_;
    std::int32_t dayOffset_ = 0;
    TCCalendar* CCalendar1 = nullptr;
};
