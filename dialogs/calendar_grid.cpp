#include "dialogs/calendar_grid.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>

namespace {

constexpr int GridSize = 7; // seven weekday columns; one header row and six week rows

// Lets the current cell move only where the calendar allows it, and keeps the selection equal to
// the current cell, so that a refused click selects nothing either.
class CellGate final : public QItemSelectionModel {
  public:
    CellGate(QAbstractItemModel* model, const CalendarGrid& calendar)
        : QItemSelectionModel(model, const_cast<CalendarGrid*>(&calendar)), calendar_(calendar) {}

    void setCurrentIndex(const QModelIndex& index, SelectionFlags) override {
        if (!index.isValid() || !calendar_.maySelectCell(index.column(), index.row()))
            return;
        QItemSelectionModel::setCurrentIndex(index, NoUpdate);
        QItemSelectionModel::select(QItemSelection(index, index), ClearAndSelect);
    }

    using QItemSelectionModel::select;
    void select(const QItemSelection&, SelectionFlags) override {
        const QModelIndex current = currentIndex();
        QItemSelectionModel::select(current.isValid() ? QItemSelection(current, current)
                                                      : QItemSelection(),
                                    ClearAndSelect);
    }

  private:
    const CalendarGrid& calendar_;
};

// Weekday with 1 Sunday ... 7 Saturday, from Qt's 1 Monday ... 7 Sunday.
int sundayFirstWeekday(const QDate& date) {
    return date.dayOfWeek() % 7 + 1;
}

} // namespace

CalendarGrid::CalendarGrid(dialogs::TodayFunction today, QWidget* parent)
    : QTableWidget(GridSize, GridSize, parent), today_(std::move(today)), date_(today_()) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    setShowGrid(true);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    for (int row = 0; row < GridSize; ++row) {
        for (int column = 0; column < GridSize; ++column) {
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (row == 0)
                cell->setBackground(palette().button());
            setItem(row, column, cell);
        }
    }
    auto* gate = new CellGate(model(), *this);
    QItemSelectionModel* previous = selectionModel();
    setSelectionModel(gate);
    delete previous;
    connect(gate, &QItemSelectionModel::currentChanged, this, &CalendarGrid::chooseDayAt);
    updateCalendar();
}

bool CalendarGrid::isLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int CalendarGrid::daysPerMonth(int year, int month) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return days[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
}

int CalendarGrid::daysThisMonth() const {
    return daysPerMonth(year(), month());
}

bool CalendarGrid::inCalendarYears(const QDate& date) {
    return date.isValid() && date.year() >= FirstYear && date.year() <= LastYear;
}

void CalendarGrid::setCalendarDate(const QDate& date) {
    if (!inCalendarYears(date))
        return;
    date_ = date;
    updateCalendar();
    reportChange();
}

int CalendarGrid::dateElement(DateElement element) const {
    switch (element) {
    case DateElement::Year:
        return year();
    case DateElement::Month:
        return month();
    case DateElement::Day:
        return day();
    }
    return -1;
}

void CalendarGrid::setDateElement(DateElement element, int value) {
    if (value <= 0 || value == dateElement(element))
        return;
    int newYear = year();
    int newMonth = month();
    int newDay = day();
    switch (element) {
    case DateElement::Year:
        newYear = value;
        break;
    case DateElement::Month:
        if (value > 12)
            return;
        newMonth = value;
        break;
    case DateElement::Day:
        if (value > daysThisMonth())
            return;
        newDay = value;
        break;
    }
    // A year or month that would leave the held day without a date (29 February in a common
    // year, day 31 in a 30-day month) is refused rather than composed into a wrong date.
    const QDate composed(newYear, newMonth, newDay);
    if (!inCalendarYears(composed))
        return;
    date_ = composed;
    useCurrentDate_ = false;
    updateCalendar();
    reportChange();
}

void CalendarGrid::setStartOfWeek(int weekday) {
    if (weekday < 1 || weekday > 7) {
        startOfWeek_ = 1;
        return;
    }
    if (weekday == startOfWeek_)
        return;
    startOfWeek_ = weekday;
    updateCalendar();
}

void CalendarGrid::setUseCurrentDate(bool follow) {
    if (follow == useCurrentDate_)
        return;
    useCurrentDate_ = follow;
    if (follow) {
        date_ = today_();
        updateCalendar();
    }
}

QString CalendarGrid::cellText(int column, int row) const {
    if (row == 0) {
        const int sundayZero = (startOfWeek_ + column) % 7;
        return QLocale().dayName(sundayZero == 0 ? 7 : sundayZero, QLocale::ShortFormat);
    }
    const int day = monthOffset_ + column + 7 * (row - 1);
    if (day < 1 || day > daysThisMonth())
        return {};
    return QString::number(day);
}

bool CalendarGrid::maySelectCell(int column, int row) const {
    if (readOnly_ && !updating_)
        return false;
    return row > 0 && row < GridSize && column >= 0 && column < GridSize &&
           !cellText(column, row).isEmpty();
}

void CalendarGrid::changeMonth(int delta) {
    const int heldDay = day();
    const QDate inTargetMonth = delta > 0 ? QDate(year(), month(), daysThisMonth()).addDays(delta)
                                          : QDate(year(), month(), 1).addDays(delta);
    const int targetYear = inTargetMonth.year();
    const int targetMonth = inTargetMonth.month();
    const int lastDay = daysPerMonth(targetYear, targetMonth);
    setCalendarDate(QDate(targetYear, targetMonth, heldDay < lastDay ? heldDay : lastDay));
}

void CalendarGrid::stepYear(int delta) {
    const int target = year() + delta;
    if (target < FirstYear || target > LastYear)
        return;
    if (isLeapYear(year()) && month() == 2 && day() == 29)
        setDay(28);
    setYear(target);
}

void CalendarGrid::updateCalendar() {
    updating_ = true;
    const int weekdayOfFirst = sundayFirstWeekday(QDate(year(), month(), 1));
    const int offset = 2 - ((weekdayOfFirst - startOfWeek_ + 7) % 7);
    monthOffset_ = offset == 2 ? -5 : offset;
    fillCells();
    const int cellIndex = day() - monthOffset_;
    setCurrentCell(cellIndex / 7 + 1, cellIndex % 7);
    viewport()->update();
    updating_ = false;
}

void CalendarGrid::fillCells() {
    for (int row = 0; row < GridSize; ++row)
        for (int column = 0; column < GridSize; ++column)
            item(row, column)->setText(cellText(column, row));
}

void CalendarGrid::chooseDayAt(const QModelIndex& current) {
    if (updating_ || !current.isValid())
        return;
    const QString text = cellText(current.column(), current.row());
    if (!text.isEmpty())
        setDay(text.toInt());
}

void CalendarGrid::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    layOutCellsEvenly();
}

// The viewport is split into seven equal columns and rows; the few pixels left over by the
// division go one each to the first columns and rows, so the grid fills the control.
void CalendarGrid::layOutCellsEvenly() {
    const QSize area = viewport()->size();
    for (int i = 0; i < GridSize; ++i) {
        setColumnWidth(i, area.width() / GridSize + (i < area.width() % GridSize ? 1 : 0));
        setRowHeight(i, area.height() / GridSize + (i < area.height() % GridSize ? 1 : 0));
    }
}
