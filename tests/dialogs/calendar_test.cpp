// The month calendar grid: its layout of days, its date elements, stepping by month and year,
// and what a click or a key does to the selection.
#include "dialogs/calendar_grid.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <numeric>

namespace {

const QDate FixedToday(2011, 3, 20);

} // namespace

class CalendarTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CalendarGrid> calendar;

    // Clicks a cell as the user would, with the pointer.
    void clickCell(int column, int row) {
        const QRect cell = calendar->visualRect(calendar->model()->index(row, column));
        QTest::mouseClick(calendar->viewport(), Qt::LeftButton, {}, cell.center());
    }

  private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan)); }

    void init() {
        calendar = std::make_unique<CalendarGrid>([] { return FixedToday; });
        calendar->resize(249, 105);
        calendar->show();
        QVERIFY(QTest::qWaitForWindowExposed(calendar.get()));
    }

    void cleanup() { calendar.reset(); }

    void startsOnTodayFollowingTheClock() {
        QCOMPARE(calendar->calendarDate(), FixedToday);
        QVERIFY(calendar->useCurrentDate());
        QCOMPARE(calendar->startOfWeek(), 1);
        calendar->setDay(5);
        QVERIFY(!calendar->useCurrentDate());
        calendar->setUseCurrentDate(true);
        QCOMPARE(calendar->calendarDate(), FixedToday);
    }

    void headerShowsShortWeekdaysFromMonday() {
        QCOMPARE(calendar->cellText(0, 0), QStringLiteral("月"));
        QCOMPARE(calendar->cellText(5, 0), QStringLiteral("土"));
        QCOMPARE(calendar->cellText(6, 0), QStringLiteral("日"));
        calendar->setStartOfWeek(7);
        QCOMPARE(calendar->cellText(0, 0), QStringLiteral("日"));
        QCOMPARE(calendar->monthOffset(), -1); // 1 March 2011, a Tuesday, under column 2
    }

    void monthOffset_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("firstDayColumn");
        QTest::newRow("March 2011 begins on a Tuesday") << QDate(2011, 3, 11) << 0 << 1;
        QTest::newRow("August 2011 begins on a Monday") << QDate(2011, 8, 11) << 1 << 0;
        QTest::newRow("May 2011 begins on a Sunday") << QDate(2011, 5, 11) << -5 << 6;
    }
    void monthOffset() {
        QFETCH(QDate, date);
        QFETCH(int, offset);
        QFETCH(int, firstDayColumn);
        calendar->setCalendarDate(date);
        QCOMPARE(calendar->monthOffset(), offset);
        QCOMPARE(calendar->cellText(firstDayColumn, 1), QStringLiteral("1"));
        if (firstDayColumn > 0)
            QCOMPARE(calendar->cellText(firstDayColumn - 1, 1), QString());
        QCOMPARE(calendar->item(1, firstDayColumn)->text(), QStringLiteral("1"));
    }

    void lastDayAndCellsAfterIt() {
        calendar->setCalendarDate(QDate(2011, 3, 31)); // Thursday of week row 5
        QCOMPARE(calendar->cellText(3, 5), QStringLiteral("31"));
        QCOMPARE(calendar->cellText(4, 5), QString());
        QCOMPARE(calendar->currentRow(), 5);
        QCOMPARE(calendar->currentColumn(), 3);
    }

    void selectsTheHeldDay() {
        QCOMPARE(calendar->currentRow(), 3); // 20 March 2011, a Sunday
        QCOMPARE(calendar->currentColumn(), 6);
        QCOMPARE(calendar->selectedItems().size(), 1);
        QCOMPARE(calendar->selectedItems().front()->text(), QStringLiteral("20"));
    }

    void leapYears_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("leap");
        QTest::newRow("2000") << 2000 << true;
        QTest::newRow("2012") << 2012 << true;
        QTest::newRow("1900") << 1900 << false;
        QTest::newRow("2011") << 2011 << false;
        QTest::newRow("2100") << 2100 << false;
    }
    void leapYears() {
        QFETCH(int, year);
        QFETCH(bool, leap);
        QCOMPARE(CalendarGrid::isLeapYear(year), leap);
        QCOMPARE(CalendarGrid::daysPerMonth(year, 2), leap ? 29 : 28);
    }

    void dateElements_data() {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("element");
        QTest::addColumn<int>("value");
        QTest::addColumn<QDate>("expected");
        const QDate april30(2011, 4, 30);
        const auto day = static_cast<int>(DateElement::Day);
        const auto month = static_cast<int>(DateElement::Month);
        const auto year = static_cast<int>(DateElement::Year);
        QTest::newRow("day 31 in a 30-day month") << april30 << day << 31 << april30;
        QTest::newRow("day 1") << april30 << day << 1 << QDate(2011, 4, 1);
        QTest::newRow("day 0") << april30 << day << 0 << april30;
        QTest::newRow("month 13") << april30 << month << 13 << april30;
        QTest::newRow("month 0") << april30 << month << 0 << april30;
        QTest::newRow("month 6") << april30 << month << 6 << QDate(2011, 6, 30);
        QTest::newRow("month without the held day") << april30 << month << 2 << april30;
        QTest::newRow("year 2012") << april30 << year << 2012 << QDate(2012, 4, 30);
        QTest::newRow("year 0") << april30 << year << 0 << april30;
        QTest::newRow("year past the calendar") << april30 << year << 10000 << april30;
        QTest::newRow("29 February into a common year")
            << QDate(2012, 2, 29) << year << 2011 << QDate(2012, 2, 29);
    }
    void dateElements() {
        QFETCH(QDate, start);
        QFETCH(int, element);
        QFETCH(int, value);
        QFETCH(QDate, expected);
        calendar->setCalendarDate(start);
        QSignalSpy changes(calendar.get(), &CalendarGrid::dateChanged);
        calendar->setDateElement(static_cast<DateElement>(element), value);
        QCOMPARE(calendar->calendarDate(), expected);
        QCOMPARE(changes.size(), expected == start ? 0 : 1);
    }

    void stepping_data() {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("next month from 31 January 2012")
            << QDate(2012, 1, 31) << "nextMonth" << QDate(2012, 2, 29);
        QTest::newRow("next month from 31 January 2011")
            << QDate(2011, 1, 31) << "nextMonth" << QDate(2011, 2, 28);
        QTest::newRow("previous month from 31 March")
            << QDate(2011, 3, 31) << "previousMonth" << QDate(2011, 2, 28);
        QTest::newRow("next month over the year end")
            << QDate(2011, 12, 15) << "nextMonth" << QDate(2012, 1, 15);
        QTest::newRow("previous month over the year start")
            << QDate(2012, 1, 15) << "previousMonth" << QDate(2011, 12, 15);
        QTest::newRow("next year from 29 February 2012")
            << QDate(2012, 2, 29) << "nextYear" << QDate(2013, 2, 28);
        QTest::newRow("previous year from 28 February 2013")
            << QDate(2013, 2, 28) << "previousYear" << QDate(2012, 2, 28);
        QTest::newRow("previous year from 29 February 2012")
            << QDate(2012, 2, 29) << "previousYear" << QDate(2011, 2, 28);
        QTest::newRow("next month after the last year")
            << QDate(9999, 12, 31) << "nextMonth" << QDate(9999, 12, 31);
        QTest::newRow("previous year before the first year")
            << QDate(1, 6, 1) << "previousYear" << QDate(1, 6, 1);
    }
    void stepping() {
        QFETCH(QDate, start);
        QFETCH(QString, step);
        QFETCH(QDate, expected);
        calendar->setCalendarDate(start);
        if (step == QLatin1String("nextMonth"))
            calendar->nextMonth();
        else if (step == QLatin1String("previousMonth"))
            calendar->previousMonth();
        else if (step == QLatin1String("nextYear"))
            calendar->nextYear();
        else
            calendar->previousYear();
        QCOMPARE(calendar->calendarDate(), expected);
        QCOMPARE(calendar->currentItem()->text(), QString::number(expected.day()));
    }

    void clickingADayHoldsIt() {
        QSignalSpy changes(calendar.get(), &CalendarGrid::dateChanged);
        clickCell(1, 3); // 15 March 2011
        QCOMPARE(calendar->calendarDate(), QDate(2011, 3, 15));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(calendar->selectedItems().front()->text(), QStringLiteral("15"));
    }

    void clickingAnEmptyCellOrTheHeaderChangesNothing_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::newRow("before day 1") << 0 << 1;
        QTest::newRow("after the last day") << 6 << 5;
        QTest::newRow("header") << 2 << 0;
    }
    void clickingAnEmptyCellOrTheHeaderChangesNothing() {
        QFETCH(int, column);
        QFETCH(int, row);
        clickCell(column, row);
        QCOMPARE(calendar->calendarDate(), FixedToday);
        QCOMPARE(calendar->currentRow(), 3);
        QCOMPARE(calendar->currentColumn(), 6);
        QCOMPARE(calendar->selectedItems().size(), 1);
        QCOMPARE(calendar->selectedItems().front()->text(), QStringLiteral("20"));
    }

    void arrowKeysMoveWithinTheMonth() {
        calendar->setFocus();
        calendar->setDay(2); // Wednesday, column 2
        QTest::keyClick(calendar.get(), Qt::Key_Left);
        QCOMPARE(calendar->calendarDate(), QDate(2011, 3, 1));
        QTest::keyClick(calendar.get(), Qt::Key_Left); // the empty cell before day 1
        QCOMPARE(calendar->calendarDate(), QDate(2011, 3, 1));
        QCOMPARE(calendar->currentColumn(), 1);
        QTest::keyClick(calendar.get(), Qt::Key_Down);
        QCOMPARE(calendar->calendarDate(), QDate(2011, 3, 8));
    }

    void readOnlyRefusesTheUserButNotTheSteps() {
        calendar->setReadOnly(true);
        clickCell(1, 3);
        QCOMPARE(calendar->calendarDate(), FixedToday);
        calendar->nextMonth();
        QCOMPARE(calendar->calendarDate(), QDate(2011, 4, 20));
        QCOMPARE(calendar->currentItem()->text(), QStringLiteral("20"));
    }

    void cellsFillTheControlEvenly_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("dialog size") << QSize(249, 105);
        QTest::newRow("enlarged") << QSize(400, 300);
    }
    void cellsFillTheControlEvenly() {
        QFETCH(QSize, size);
        calendar->resize(size);
        QList<int> widths;
        QList<int> heights;
        for (int i = 0; i < 7; ++i) {
            widths << calendar->columnWidth(i);
            heights << calendar->rowHeight(i);
        }
        const QSize area = calendar->viewport()->size();
        QCOMPARE(std::accumulate(widths.begin(), widths.end(), 0), area.width());
        QCOMPARE(std::accumulate(heights.begin(), heights.end(), 0), area.height());
        QVERIFY(*std::max_element(widths.begin(), widths.end()) -
                    *std::min_element(widths.begin(), widths.end()) <=
                1);
        QVERIFY(*std::max_element(heights.begin(), heights.end()) -
                    *std::min_element(heights.begin(), heights.end()) <=
                1);
    }
};

QTEST_MAIN(CalendarTest)
#include "calendar_test.moc"
