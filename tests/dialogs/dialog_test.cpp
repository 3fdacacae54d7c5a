// The date dialog and the half-life list, each opened with exec() as the main window opens them
// and driven while the modal loop runs.
#include "dialogs/calendar_grid.h"
#include "dialogs/date_dialog.h"
#include "dialogs/half_life_list.h"

#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <limits>
#include <memory>

namespace {

const QDate FixedToday(2011, 3, 20);

// Runs `whileOpen` inside the dialog's modal loop; a dialog left open afterwards fails the test.
int execDriving(QDialog& dialog, const std::function<void()>& whileOpen) {
    bool leftOpen = false;
    QTimer::singleShot(0, &dialog, [&] {
        whileOpen();
        if (dialog.isVisible()) {
            leftOpen = true;
            dialog.reject();
        }
    });
    const int result = dialog.exec();
    if (leftOpen)
        qWarning("the dialog was still open after the test's actions");
    return leftOpen ? -1 : result;
}

void clickButton(QWidget& window, const char* name) {
    auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
    QVERIFY(button != nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Clicks the cell of a day of the month the calendar shows.
void clickDay(CalendarGrid& calendar, int day) {
    const int index = day - calendar.monthOffset();
    const QRect cell = calendar.visualRect(calendar.model()->index(index / 7 + 1, index % 7));
    QTest::mouseClick(calendar.viewport(), Qt::LeftButton, {}, cell.center());
}

std::int32_t offsetOf(const QDate& date) {
    return static_cast<std::int32_t>(FixedToday.daysTo(date));
}

} // namespace

class DateDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> mainWindow;
    DateDialog* dialog = nullptr;

    // The month the dialog shows inside its window, where it is read without the title bar.
    QString monthShown() const {
        const auto* label = dialog->findChild<QLabel*>(QStringLiteral("MonthLabel"));
        return label != nullptr && label->isVisible() ? label->text() : QString();
    }

  private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan)); }

    void init() {
        mainWindow = std::make_unique<QWidget>();
        mainWindow->setGeometry(200, 150, 855, 548);
        mainWindow->show();
        dialog = new DateDialog(FixedToday, mainWindow.get());
    }

    void cleanup() { mainWindow.reset(); }

    void isBuiltAsDesigned() {
        QCOMPARE(dialog->objectName(), QStringLiteral("TForm2"));
        // The design's 257 x 177, one row taller for 「今日」.
        QCOMPARE(dialog->size(), QSize(257, 209));
        QCOMPARE(dialog->calendar()->objectName(), QStringLiteral("CCalendar1"));
        QCOMPARE(dialog->calendar()->geometry(), QRect(4, 4, 249, 105));
        const char* names[] = {"Button1", "Button2", "Button3", "Button4", "Button5"};
        const char* captions[] = {"前年", "翌年", "先月", "翌月", "決定"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(dialog->findChild<QPushButton*>(QString::fromLatin1(names[i]))->text(),
                     QString::fromUtf8(captions[i]));
        auto* today = dialog->findChild<QPushButton*>(QStringLiteral("TodayButton"));
        QVERIFY(today != nullptr);
        QCOMPARE(today->text(), QStringLiteral("今日"));
        QVERIFY(!dialog->isVisible());
    }

    // 「今日」 selects today from wherever the calendar stands, the month shown inside the dialog
    // follows, and only "決定" confirms it.
    void todayButtonSelectsToday_data() {
        QTest::addColumn<std::int32_t>("openedAt");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("from the accident day, confirmed") << offsetOf({2011, 3, 11}) << true;
        QTest::newRow("from a leap day years later, confirmed") << offsetOf({2016, 2, 29}) << true;
        QTest::newRow("closed without confirming") << std::int32_t(-400) << false;
    }
    void todayButtonSelectsToday() {
        QFETCH(std::int32_t, openedAt);
        QFETCH(bool, confirmed);
        dialog->setDayOffset(openedAt);
        const int result = execDriving(*dialog, [&] {
            clickButton(*dialog, "TodayButton");
            QVERIFY(dialog->isVisible());
            QCOMPARE(dialog->calendar()->calendarDate(), FixedToday);
            QCOMPARE(dialog->calendar()->currentItem()->text(), QStringLiteral("20"));
            QCOMPARE(dialog->windowTitle(), QStringLiteral("2011/03"));
            QCOMPARE(monthShown(), QStringLiteral("2011年3月"));
            if (confirmed)
                clickButton(*dialog, "Button5");
            else
                dialog->close();
        });
        QCOMPARE(result, int(confirmed ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(dialog->dayOffset(), confirmed ? 0 : openedAt);
    }

    // Tab goes from "決定" to 「今日」, and Space presses it.
    void todayButtonIsInTheTabOrder() {
        auto* today = dialog->findChild<QPushButton*>(QStringLiteral("TodayButton"));
        QWidget* next =
            dialog->findChild<QPushButton*>(QStringLiteral("Button5"))->nextInFocusChain();
        while (next != today && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        QCOMPARE(next, today);
        dialog->setDayOffset(-400);
        execDriving(*dialog, [&] {
            QTest::keyClick(today, Qt::Key_Space);
            QCOMPARE(dialog->calendar()->calendarDate(), FixedToday);
            dialog->close();
        });
    }

    void opensModalAndCentredOnTheMainWindow() {
        execDriving(*dialog, [&] {
            QVERIFY(dialog->isModal());
            QCOMPARE(QApplication::activeModalWidget(), dialog);
            const QPoint offCentre =
                dialog->frameGeometry().center() - mainWindow->frameGeometry().center();
            QVERIFY2(offCentre.manhattanLength() <= 2, "not centred on the main window");
            dialog->close();
        });
    }

    void opensAtTheHandedOverDate_data() {
        QTest::addColumn<std::int32_t>("offset");
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<QString>("caption");
        const std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
        const std::int32_t highest = std::numeric_limits<std::int32_t>::max();
        QTest::newRow("today") << 0 << FixedToday << "2011/03";
        QTest::newRow("the accident day") << -9 << QDate(2011, 3, 11) << "2011/03";
        QTest::newRow("a leap day") << offsetOf({2012, 2, 29}) << QDate(2012, 2, 29) << "2012/02";
        QTest::newRow("before the first year") << lowest << QDate(1, 1, 1) << "0001/01";
        QTest::newRow("after the last year") << highest << QDate(9999, 12, 31) << "9999/12";
    }
    void opensAtTheHandedOverDate() {
        QFETCH(std::int32_t, offset);
        QFETCH(QDate, shown);
        QFETCH(QString, caption);
        dialog->setDayOffset(offset);
        const int result = execDriving(*dialog, [&] {
            QCOMPARE(dialog->calendar()->calendarDate(), shown);
            QCOMPARE(dialog->windowTitle(), caption);
            QCOMPARE(monthShown(), QStringLiteral("%1年%2月").arg(shown.year()).arg(shown.month()));
            QCOMPARE(dialog->calendar()->currentItem()->text(), QString::number(shown.day()));
            clickButton(*dialog, "Button5");
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(dialog->dayOffset(), offsetOf(shown));
    }

    void confirmingAChosenDay_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<std::int32_t>("offset");
        QTest::newRow("today") << 20 << 0;
        QTest::newRow("the day before") << 19 << -1;
        QTest::newRow("the day after") << 21 << 1;
        QTest::newRow("the accident day") << 11 << -9;
    }
    void confirmingAChosenDay() {
        QFETCH(int, day);
        QFETCH(std::int32_t, offset);
        dialog->setDayOffset(-400);
        execDriving(*dialog, [&] {
            dialog->calendar()->setCalendarDate(FixedToday.addDays(-1)); // into today's month
            clickDay(*dialog->calendar(), day);
            clickButton(*dialog, "Button5");
        });
        QCOMPARE(dialog->dayOffset(), offset);
    }

    void aLaterOpeningLeavesALeapDayForACommonYear() {
        dialog->setDayOffset(offsetOf({2012, 2, 29}));
        execDriving(*dialog, [&] { dialog->close(); });
        QCOMPARE(dialog->calendar()->calendarDate(), QDate(2012, 2, 29));
        dialog->setDayOffset(offsetOf({2011, 2, 28}));
        execDriving(*dialog, [&] {
            QCOMPARE(dialog->calendar()->calendarDate(), QDate(2011, 2, 28));
            clickButton(*dialog, "Button5");
        });
        QCOMPARE(dialog->dayOffset(), offsetOf({2011, 2, 28}));
    }

    void steppingButtonsClampTheDayAndFollowTheCaption() {
        dialog->setDayOffset(offsetOf({2012, 1, 31}));
        execDriving(*dialog, [&] {
            const struct {
                const char* button;
                QDate date;
                const char* caption;
            } steps[] = {{"Button4", {2012, 2, 29}, "2012/02"},
                         {"Button2", {2013, 2, 28}, "2013/02"},
                         {"Button1", {2012, 2, 28}, "2012/02"},
                         {"Button3", {2012, 1, 28}, "2012/01"}};
            for (const auto& step : steps) {
                clickButton(*dialog, step.button);
                QCOMPARE(dialog->calendar()->calendarDate(), step.date);
                QCOMPARE(dialog->windowTitle(), QString::fromLatin1(step.caption));
                QCOMPARE(monthShown(),
                         QStringLiteral("%1年%2月").arg(step.date.year()).arg(step.date.month()));
            }
            clickButton(*dialog, "Button5");
        });
        QCOMPARE(dialog->dayOffset(), offsetOf({2012, 1, 28}));
    }

    // Keys a user presses while the calendar or a button has the focus: Return (or Enter on the
    // keypad) confirms the chosen day or presses the focused button; Escape closes the dialog and
    // keeps the handed-over offset.
    void keys_data() {
        QTest::addColumn<QString>("focus"); // objectName of the focused control
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("staysOpen");
        QTest::addColumn<int>("result");
        QTest::addColumn<std::int32_t>("offset");
        const int accepted = QDialog::Accepted;
        const int rejected = QDialog::Rejected;
        QTest::newRow("Return on the calendar confirms")
            << "CCalendar1" << int(Qt::Key_Return) << false << accepted << std::int32_t(3);
        QTest::newRow("keypad Enter on the calendar confirms")
            << "CCalendar1" << int(Qt::Key_Enter) << false << accepted << std::int32_t(3);
        QTest::newRow("Return on the confirm button confirms")
            << "Button5" << int(Qt::Key_Return) << false << accepted << std::int32_t(3);
        // The focused "翌月" is pressed and the dialog stays open; Escape then closes it.
        QTest::newRow("Return on a stepping button presses it")
            << "Button4" << int(Qt::Key_Return) << true << rejected << std::int32_t(12);
        QTest::newRow("Escape on the calendar keeps the offset")
            << "CCalendar1" << int(Qt::Key_Escape) << false << rejected << std::int32_t(12);
        QTest::newRow("Escape on the confirm button keeps the offset")
            << "Button5" << int(Qt::Key_Escape) << false << rejected << std::int32_t(12);
    }
    void keys() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, staysOpen);
        QFETCH(int, result);
        QFETCH(std::int32_t, offset);
        dialog->setDayOffset(12);
        const QDate chosen = FixedToday.addDays(3);
        const int closedWith = execDriving(*dialog, [&] {
            dialog->calendar()->setCalendarDate(chosen);
            auto* target = dialog->findChild<QWidget*>(focus);
            target->setFocus();
            const auto modifier = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
            QTest::keyClick(target, Qt::Key(key), modifier);
            QCOMPARE(dialog->isVisible(), staysOpen);
            if (staysOpen) {
                QCOMPARE(dialog->calendar()->calendarDate(), chosen.addMonths(1));
                QCOMPARE(dialog->windowTitle(), QStringLiteral("2011/04"));
                QTest::keyClick(target, Qt::Key_Escape);
            }
        });
        QCOMPARE(closedWith, result);
        QCOMPARE(dialog->dayOffset(), offset);
    }

    void closeBoxKeepsTheHandedOverOffset() {
        dialog->setDayOffset(12);
        const int result = execDriving(*dialog, [&] {
            clickButton(*dialog, "Button4");
            clickDay(*dialog->calendar(), 3);
            dialog->close();
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(dialog->dayOffset(), 12);
    }
};

class HalfLifeListTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> mainWindow;
    HalfLifeList* list = nullptr;

    void clickEntry(int row) {
        QListWidget* entries = list->list();
        const QRect place = entries->visualItemRect(entries->item(row));
        QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, place.center());
    }

  private slots:
    void init() {
        mainWindow = std::make_unique<QWidget>();
        mainWindow->show();
        list = new HalfLifeList(mainWindow.get());
    }

    void cleanup() { mainWindow.reset(); }

    void isBuiltAsDesigned() {
        QCOMPARE(list->objectName(), QStringLiteral("TForm3"));
        QCOMPARE(list->windowTitle(), QStringLiteral("半減期一覧"));
        QCOMPARE(list->size(), QSize(230, 212));
        QCOMPARE(list->list()->objectName(), QStringLiteral("ListBox1"));
        QCOMPARE(list->list()->count(), 31);
        QCOMPARE(list->list()->geometry(), QRect(0, 0, 230, 181));
        QVERIFY(list->list()->selectedItems().isEmpty());
        QCOMPARE(list->findChild<QPushButton*>(QStringLiteral("Button1"))->text(),
                 QStringLiteral("閉じる"));
    }

    void selectingReportsTheHalfLifeAndTheLastOneStands() {
        QSignalSpy selected(list, &HalfLifeList::halfLifeSelected);
        execDriving(*list, [&] {
            clickEntry(1);
            clickEntry(14);
            QVERIFY(list->isVisible()); // selecting does not close the list
            clickButton(*list, "Button1");
        });
        QCOMPARE(selected.size(), 2);
        QCOMPARE(selected.back().front().toDouble(), 8.0207);
    }

    // Return in the list closes it like the close button; the entry it stands on applies.
    void returnInTheListClosesIt_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void returnInTheListClosesIt() {
        QFETCH(int, key);
        QSignalSpy selected(list, &HalfLifeList::halfLifeSelected);
        const int result = execDriving(*list, [&] {
            QListWidget* entries = list->list();
            entries->setFocus();
            QTest::keyClick(entries, Qt::Key_Down);
            for (int row = 0; row < 14; ++row) {
                QTest::keyClick(entries, Qt::Key_Down);
            }
            const auto modifier = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
            QTest::keyClick(entries, Qt::Key(key), modifier);
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(list->list()->currentRow(), 14);
        QVERIFY(!selected.isEmpty());
        QCOMPARE(selected.back().front().toDouble(), 8.0207);
    }

    void selectionPersistsBetweenOpenings() {
        execDriving(*list, [&] {
            clickEntry(10);
            list->close();
        });
        QSignalSpy selected(list, &HalfLifeList::halfLifeSelected);
        execDriving(*list, [&] {
            QCOMPARE(list->list()->currentRow(), 10);
            QVERIFY(list->list()->item(10)->isSelected());
            list->close();
        });
        QCOMPARE(selected.size(), 0);
    }

    void listAndCloseButtonFollowTheWindowsEdges() {
        execDriving(*list, [&] {
            list->resize(300, 400);
            auto* button = list->findChild<QPushButton*>(QStringLiteral("Button1"));
            QCOMPARE(list->list()->geometry(), QRect(0, 0, 300, 369));
            QCOMPARE(button->geometry().bottomRight(), QPoint(300 - 5, 400 - 4));
            list->close();
        });
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    DateDialogTest dateDialog;
    HalfLifeListTest halfLifeList;
    return QTest::qExec(&dateDialog, argc, argv) | QTest::qExec(&halfLifeList, argc, argv);
}

#include "dialog_test.moc"
