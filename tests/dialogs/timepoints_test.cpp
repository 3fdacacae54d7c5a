// The dated rows of the main window and the half-life fields, driven through the real modal
// dialogs: each dialog is answered from the fixture's watchdog while its exec() runs.
#include "dialogs/calendar_grid.h"
#include "dialogs/date_dialog.h"
#include "dialogs/half_life_list.h"
#include "tests/support/gui_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <optional>
#include <vector>

namespace {

// Label4, Label5 and Label40 show Before for a day that lies before today and After for one after
// it; the time-point day fields themselves hold only the size of the count.
const QString Before = QStringLiteral("日前の放射線");
const QString After = QStringLiteral("日後の放射線");

// All offsets are days from the fixture's fixed today; the dates-line checks below show that day
// is 2024-06-01, so 2011-03-11 lies 4831 days before it.
QDate today() {
    return guitest::fixedToday();
}

// Answers the next modal dialog as the date dialog: records the date it opened at, then confirms
// `chosen`, or closes it with its close box when there is none.
void answerDateDialog(guitest::MainWindowFixture& f, std::vector<QDate>& openedAt,
                      std::optional<QDate> chosen) {
    // The lambda holds openedAt by reference and runs during the modal exec() that the next click
    // or edit starts, so the caller's vector must still be alive then; chosen is copied in.
    f.watchdog.expect([&openedAt, chosen](QWidget* window) {
        auto* dialog = qobject_cast<DateDialog*>(window);
        // Any other window gets an invalid QDate recorded and is closed, so the modal loop still
        // ends and the later comparison of openedAt fails.
        if (dialog == nullptr) {
            openedAt.push_back({});
            window->close();
            return;
        }
        openedAt.push_back(dialog->calendar()->calendarDate());
        if (!chosen) {
            dialog->close();
            return;
        }
        // The calendar is moved first and only then is Button5 pressed, so the dialog confirms the
        // chosen date rather than the one it opened at.
        dialog->calendar()->setCalendarDate(*chosen);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Button5")),
                          Qt::LeftButton);
    });
}

// Answers the next modal dialog as the half-life list: clicks the entries, then "閉じる".
void answerHalfLifeList(guitest::MainWindowFixture& f, std::vector<int> rows) {
    f.watchdog.expect([rows](QWidget* window) {
        // A window that is not the list gets no row clicks, but its Button1 is still clicked.
        if (auto* list = qobject_cast<HalfLifeList*>(window)) {
            for (int row : rows) {
                // Each entry is clicked at the centre of its visible rectangle in the viewport, so
                // the list's own click handling makes the selection; with several rows, the last
                // click is the one that counts.
                const QRect place = list->list()->visualItemRect(list->list()->item(row));
                QTest::mouseClick(list->list()->viewport(), Qt::LeftButton, {}, place.center());
            }
        }
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Button1")),
                          Qt::LeftButton);
    });
}

// Sets time point 1 through its date button.
void pickFirstPoint(guitest::MainWindowFixture& f, QDate date) {
    // The answer runs inside the click's modal exec(), so this local vector is still alive when
    // the lambda writes to it; its contents are not checked.
    std::vector<QDate> openedAt;
    answerDateDialog(f, openedAt, date);
    f.click("Button1");
}

bool stayEndChecked(const guitest::MainWindowFixture& f) {
    return f.find<QCheckBox>("CheckBox5")->isChecked();
}

} // namespace

class TimePointsTest : public QObject {
    Q_OBJECT
  private slots:
    // A new window puts time point 1 on the accident day, 4831 days before today, shown as the
    // count 4831 with the Before wording; time point 2 starts at today, with count 0, also worded
    // Before.
    void startsOnTheAccidentDay() {
        guitest::MainWindowFixture f;
        QCOMPARE(f.form.state().FirstPointDay, -4831);
        QCOMPARE(f.form.state().DialogDayOffset, -4831);
        QCOMPARE(f.form.state().SecondPointDay, 0);
        QCOMPARE(f.text("Edit1"), QStringLiteral("4831"));
        QCOMPARE(f.text("Label4"), Before);
        QCOMPARE(f.text("Edit2"), QStringLiteral("0"));
        QCOMPARE(f.text("Label5"), Before);
    }

    void dateButtonsSetTheirRow_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QDate>("opensAt");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("dayField");
        QTest::addColumn<QString>("wording");
        // Button1 opens at time point 1's current date, the accident day, while Button2 opens at
        // time point 2's, which starts at today.
        const QDate accident(2011, 3, 11);
        // offset is the signed day chosen; dayField expects its size and wording its sign, e.g.
        // -30 gives "30" and Before.
        QTest::newRow("time point 1 in the future") << "Button1" << accident << 12 << "12" << After;
        QTest::newRow("time point 1 in the past") << "Button1" << accident << -30 << "30" << Before;
        QTest::newRow("time point 2 in the future") << "Button2" << today() << 5 << "5" << After;
        QTest::newRow("time point 2 in the past") << "Button2" << today() << -7 << "7" << Before;
    }
    void dateButtonsSetTheirRow() {
        QFETCH(QString, button);
        QFETCH(QDate, opensAt);
        QFETCH(int, offset);
        QFETCH(QString, dayField);
        QFETCH(QString, wording);
        guitest::MainWindowFixture f;
        const bool first = button == QLatin1String("Button1");
        if (!first)
            f.choose("RadioGroup1", 1); // a two-point method enables time point 2
        std::vector<QDate> openedAt;
        answerDateDialog(f, openedAt, today().addDays(offset));
        f.click(first ? "Button1" : "Button2");
        // Exactly one dialog must have opened, and it must have opened at opensAt.
        QCOMPARE(openedAt, std::vector<QDate>{opensAt});
        QCOMPARE(first ? f.form.state().FirstPointDay : f.form.state().SecondPointDay, offset);
        QCOMPARE(f.text(first ? "Edit1" : "Edit2"), dayField);
        QCOMPARE(f.text(first ? "Label4" : "Label5"), wording);
    }

    void typedDayCountKeepsTheRowsSense_data() {
        QTest::addColumn<int>("startOffset");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("offset");
        // A typed count takes the row's current sense: in a Before row "30" becomes -30 and "-30"
        // becomes +30, while in an After row the typed sign is kept. In all four cases the wording
        // label stays as it was.
        QTest::newRow("30 before") << -4831 << "30" << -30;
        QTest::newRow("30 after") << 12 << "30" << 30;
        QTest::newRow("-30 before") << -4831 << "-30" << 30;
        QTest::newRow("-30 after") << 12 << "-30" << -30;
    }
    void typedDayCountKeepsTheRowsSense() {
        QFETCH(int, startOffset);
        QFETCH(QString, typed);
        QFETCH(int, offset);
        guitest::MainWindowFixture f;
        // Only the positive start needs a date pick, because the default row already stands before
        // today at -4831.
        if (startOffset > 0)
            pickFirstPoint(f, today().addDays(startOffset));
        // The wording is read before the edit, so the check after it shows that the label did not
        // move.
        const QString wording = f.text("Label4");
        f.edit("Edit1")->setText(typed); // as pasted: one change
        QCOMPARE(f.form.state().FirstPointDay, offset);
        QCOMPARE(f.text("Label4"), wording);
    }

    void typingKeyByKeyFollowsEachKey() {
        guitest::MainWindowFixture f;
        // Selecting all first lets the first key replace the shown 4831; key by key, the state
        // passes through -3 before it reaches -30.
        f.edit("Edit1")->selectAll();
        QTest::keyClicks(f.edit("Edit1"), QStringLiteral("30"));
        QCOMPARE(f.form.state().FirstPointDay, -30);
        QCOMPARE(f.text("Label4"), Before);
    }

    void clearingTheDayFieldAsksForADateFromToday() {
        guitest::MainWindowFixture f;
        std::vector<QDate> openedAt;
        answerDateDialog(f, openedAt, today().addDays(-5));
        // An emptied field opens the date dialog at today, not at the row's old date, and the date
        // chosen 5 days back fills in the count 5 with the Before wording.
        f.edit("Edit1")->clear();
        QCOMPARE(openedAt, std::vector<QDate>{today()});
        QCOMPARE(f.form.state().FirstPointDay, -5);
        QCOMPARE(f.text("Edit1"), QStringLiteral("5"));
        QCOMPARE(f.text("Label4"), Before);
    }

    // Choosing today writes 0 into the day field; a 0 the program wrote is not a field the user
    // cleared, so no second dialog opens. The watchdog fails the test for a dialog left unanswered.
    void choosingTodayAsksOnce_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("dayField");
        QTest::addColumn<QDate>("opensAt");
        QTest::addColumn<QString>("written");
        // opensAt is each row's date before the click: the accident day for time point 1, and for
        // the other two the counts typed in the test body, 7 days before and 3 days after today.
        QTest::newRow("time point 1") << "Button1"
                                      << "Edit1" << QDate(2011, 3, 11) << "0";
        QTest::newRow("time point 2") << "Button2"
                                      << "Edit2" << today().addDays(-7) << "0";
        QTest::newRow("last day of stay") << "Button5"
                                          << "Edit12" << today().addDays(3) << "0";
    }
    void choosingTodayAsksOnce() {
        QFETCH(QString, button);
        QFETCH(QString, dayField);
        QFETCH(QDate, opensAt);
        QFETCH(QString, written);
        guitest::MainWindowFixture f;
        f.choose("RadioGroup1", 1); // a two-point method enables time point 2
        // Time point 2's "7" lands in a Before row and so means -7; the stay end count in Edit12
        // is signed, so "3" means 3 days after today.
        f.edit("Edit2")->setText(QStringLiteral("7"));
        f.edit("Edit12")->setText(QStringLiteral("3"));
        std::vector<QDate> openedAt;
        answerDateDialog(f, openedAt, today());
        f.click(qPrintable(button));
        QCOMPARE(openedAt, std::vector<QDate>{opensAt});
        // unexpectedDialogs is checked here as well, so a second dialog opened by the written 0 is
        // caught at this point.
        QVERIFY(f.watchdog.unexpectedDialogs().isEmpty());
        QCOMPARE(f.text(qPrintable(dayField)), written);
        // For the stay end, the form state is not checked here; what the click must leave is its
        // box checked.
        if (button != QLatin1String("Button5")) {
            const bool first = button == QLatin1String("Button1");
            QCOMPARE(first ? f.form.state().FirstPointDay : f.form.state().SecondPointDay, 0);
            QCOMPARE(f.text(first ? "Label4" : "Label5"), Before);
        } else {
            QVERIFY(stayEndChecked(f));
        }
        // A 0 the user types still asks for a date.
        answerDateDialog(f, openedAt, today().addDays(2));
        // "00" reads as zero but is typed by the user, so it opens the dialog again, this time at
        // today; answering 2 days ahead writes "2". openedAt keeps its first entry, hence the size
        // of 2.
        f.edit(qPrintable(dayField))->setText(QStringLiteral("00"));
        QCOMPARE(openedAt.size(), 2u);
        QCOMPARE(openedAt.back(), today());
        QCOMPARE(f.text(qPrintable(dayField)), QStringLiteral("2"));
    }

    // The line under the window names the date each row's day count stands for, and follows every
    // change: a typed count, a date chosen (also one that keeps the count and turns the sense), the
    // stay end's box, the back-calculation day.
    void datesLineFollowsTheRows() {
        guitest::MainWindowFixture f;
        // shows returns an empty string when the line contains part and the whole line otherwise,
        // so a failing QCOMPARE prints what the line actually read.
        const auto shows = [&f](const char* part) {
            const QString line = f.text("DatesLine");
            return line.contains(QString::fromUtf8(part)) ? QString() : line;
        };
        QVERIFY(f.find("DatesLine")->isVisible());
        // At start, time point 1 is the accident day, time point 2 and the back-calculation day
        // are today, and no stay end is set.
        for (const char* part : {"時間指定１: 2011年3月11日", "時間指定２: 2024年6月1日",
                                 "最終滞在日: 指定なし", "遡り計算: 2024年6月1日"})
            QCOMPARE(shows(part), QString());

        // Typed into the default Before row, 12 means 12 days before 2024-06-01, which is
        // 2024-05-20.
        f.edit("Edit1")->setText(QStringLiteral("12"));
        QCOMPARE(shows("時間指定１: 2024年5月20日"), QString());
        pickFirstPoint(f, today().addDays(12)); // the count stays 12, now after today
        QCOMPARE(f.text("Edit1"), QStringLiteral("12"));
        // The chosen date is 12 days after 2024-06-01, so the line now reads 2024-06-13.
        QCOMPARE(shows("時間指定１: 2024年6月13日"), QString());
        // Putting time point 1 back on the accident day leaves only the later changes to affect
        // the line.
        pickFirstPoint(f, QDate(2011, 3, 11));

        f.choose("RadioGroup1", 1);
        std::vector<QDate> openedAt;
        answerDateDialog(f, openedAt, QDate(2024, 2, 29));
        f.click("Button2");
        QCOMPARE(shows("時間指定２: 2024年2月29日"), QString());

        // The typed stay end of 30 counts forward from today, so 2024-06-01 plus 30 days gives
        // 2024-07-01; unchecking the box then returns the line to no stay end.
        f.type("Edit12", "30");
        QCOMPARE(shows("最終滞在日: 2024年7月1日"), QString());
        f.find<QCheckBox>("CheckBox5")->setChecked(false);
        QCOMPARE(shows("最終滞在日: 指定なし"), QString());

        // Button9 is enabled only after a calculation has run, hence the Button4 click before it.
        f.click("Button4");
        answerDateDialog(f, openedAt, QDate(2011, 3, 1));
        f.click("Button9");
        QCOMPARE(shows("遡り計算: 2011年3月1日"), QString());
    }

    // Closing with the close box leaves time point 1 at +12: the dialog opens at that date, and
    // the count, the state and the After wording all stay unchanged.
    void closeBoxKeepsTheRow() {
        guitest::MainWindowFixture f;
        pickFirstPoint(f, today().addDays(12));
        std::vector<QDate> openedAt;
        answerDateDialog(f, openedAt, std::nullopt);
        f.click("Button1");
        QCOMPARE(openedAt, std::vector<QDate>{today().addDays(12)});
        QCOMPARE(f.form.state().FirstPointDay, 12);
        QCOMPARE(f.text("Edit1"), QStringLiteral("12"));
        QCOMPARE(f.text("Label4"), After);
    }

    void backCalculationPointMustPrecedeTimePoint1_data() {
        // daysBeforeFirstPoint counts back from the accident day: 0 is that day, -3 is three days
        // after it and 1 is the day before. Only a day strictly before is accepted.
        QTest::addColumn<int>("daysBeforeFirstPoint");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the day of time point 1") << 0 << false;
        QTest::newRow("a later day") << -3 << false;
        QTest::newRow("the day before") << 1 << true;
    }
    void backCalculationPointMustPrecedeTimePoint1() {
        QFETCH(int, daysBeforeFirstPoint);
        QFETCH(bool, accepted);
        guitest::MainWindowFixture f;
        f.click("Button4"); // the first calculation enables the date button
        const QString rateBefore = f.text("Edit44");
        const QDate chosen = QDate(2011, 3, 11).addDays(-daysBeforeFirstPoint);
        std::vector<QDate> openedAt;
        answerDateDialog(f, openedAt, chosen);
        f.click("Button9");
        // The back-calculation day starts at 0, so its dialog opens at today.
        QCOMPARE(openedAt, std::vector<QDate>{today()});
        if (accepted) {
            QVERIFY(f.desktop.messages.isEmpty());
            // One day before time point 1's -4831 is -4832; accepting it recalculates, so Edit44
            // no longer matches its earlier text.
            QCOMPARE(f.form.state().BackCalcPointDay, -4832);
            QCOMPARE(f.text("Edit43"), QStringLiteral("4832"));
            QCOMPARE(f.text("Label40"), Before);
            QVERIFY(f.text("Edit44") != rateBefore);
        } else {
            // A rejected day raises exactly one error message and leaves the day at 0 and Edit44
            // unchanged.
            QCOMPARE(f.desktop.messages.size(), 1);
            QCOMPARE(f.desktop.messages.front().text,
                     QStringLiteral("時間指定1より前を指定してください"));
            QCOMPARE(f.desktop.messages.front().caption, QStringLiteral("Error"));
            QCOMPARE(f.form.state().BackCalcPointDay, 0);
            QCOMPARE(f.text("Edit43"), QStringLiteral("0"));
            QCOMPARE(f.text("Edit44"), rateBefore);
        }
    }

    void stayEndButtonWritesASignedCountAndChecksTheBox() {
        guitest::MainWindowFixture f;
        QVERIFY(!stayEndChecked(f));
        std::vector<QDate> openedAt;
        answerDateDialog(f, openedAt, today().addDays(-3));
        f.click("Button5");
        QCOMPARE(openedAt, std::vector<QDate>{today()});
        // Unlike the time-point fields, Edit12 shows the sign, so 3 days back reads "-3"; choosing
        // the date also checks the box.
        QCOMPARE(f.text("Edit12"), QStringLiteral("-3"));
        QVERIFY(stayEndChecked(f));
    }

    void typingAStayEndChecksTheBox() {
        guitest::MainWindowFixture f;
        f.edit("Edit12")->selectAll();
        QTest::keyClicks(f.edit("Edit12"), QStringLiteral("5"));
        QCOMPARE(f.text("Edit12"), QStringLiteral("5"));
        QVERIFY(stayEndChecked(f));
    }

    void halfLifeFromTheList_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("unit");
        // row is the list entry clicked, field is the text Edit6 takes and unit is the index
        // ComboBox4 is set to: 0 for hours, 1 for days and 2 for years, as the row names say.
        QTest::newRow("iodine-131 in days") << 14 << "8.0207" << 1;
        QTest::newRow("chlorine-38 in hours") << 1 << "0.620666666666667" << 0;
        QTest::newRow("ruthenium-106 in years") << 10 << "1.02288905924871" << 2;
        QTest::newRow("arsenic-77 in days") << 4 << "1.61791666666667" << 1;
    }
    void halfLifeFromTheList() {
        QFETCH(int, row);
        QFETCH(QString, field);
        QFETCH(int, unit);
        guitest::MainWindowFixture f;
        answerHalfLifeList(f, {row});
        // A double-click on Edit6 opens the list; the answer clicks the row and then closes the
        // list.
        QTest::mouseDClick(f.edit("Edit6"), Qt::LeftButton);
        QCOMPARE(f.text("Edit6"), field);
        QCOMPARE(f.combo("ComboBox4")->currentIndex(), unit);
    }

    // The button under the half-life fields opens the list for nuclide 1, or for nuclide 2 when
    // its field had the focus last; it is off with the half-life field.
    void halfLifeListButtonFillsTheLastHalfLifeField_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("focused"); // the field focused before; empty: none
        QTest::addColumn<QString>("filled");
        // method is the RadioGroup1 index chosen last: 2 leaves nuclide 2's field off and 3 turns
        // it on, as the row names show.
        QTest::newRow("nuclide 1 by default") << 2 << ""
                                              << "Edit6";
        QTest::newRow("nuclide 2 after its field") << 3 << "Edit33"
                                                   << "Edit33";
        QTest::newRow("nuclide 2 off: nuclide 1") << 2 << "Edit33"
                                                  << "Edit6";
    }
    void halfLifeListButtonFillsTheLastHalfLifeField() {
        QFETCH(int, method);
        QFETCH(QString, focused);
        QFETCH(QString, filled);
        guitest::MainWindowFixture f;
        QCOMPARE(f.find<QPushButton>("HalfLifeListButton")->text(), QStringLiteral("半減期一覧…"));
        if (!focused.isEmpty()) {
            f.choose("RadioGroup1", 3);
            // The focus-in event is sent straight to the field, so the window need not be active
            // for Edit33 to count as last focused; method 3 is chosen first so that the field is
            // on.
            QFocusEvent focusIn(QEvent::FocusIn);
            QApplication::sendEvent(f.edit(qPrintable(focused)), &focusIn);
        }
        // The method is chosen after the focus, so the case with method 2 shows that switching
        // nuclide 2 off sends the list back to nuclide 1 even though Edit33 had the focus.
        f.choose("RadioGroup1", method);
        answerHalfLifeList(f, {21}); // caesium-137
        f.click("HalfLifeListButton");
        QCOMPARE(f.text(qPrintable(filled)), QStringLiteral("30.1671"));
        const QString other = filled == QLatin1String("Edit6") ? "Edit33" : "Edit6";
        QVERIFY(f.text(qPrintable(other)) != QStringLiteral("30.1671"));
    }

    void halfLifeListButtonIsOffWithoutAHalfLife() {
        guitest::MainWindowFixture f;
        // Method 0 has no half-life, so the button is off; method 1 turns it on.
        f.choose("RadioGroup1", 0);
        QVERIFY(!f.find<QPushButton>("HalfLifeListButton")->isEnabled());
        f.choose("RadioGroup1", 1);
        QVERIFY(f.find<QPushButton>("HalfLifeListButton")->isEnabled());
    }

    void closingTheListWithoutASelectionChangesNothing() {
        guitest::MainWindowFixture f;
        // With no row clicked, closing the list leaves Edit6 at its starting 8.0207 days and
        // remembers no selection, so SelectedHalfLifeDays stays 0.
        answerHalfLifeList(f, {});
        QTest::mouseDClick(f.edit("Edit6"), Qt::LeftButton);
        QCOMPARE(f.text("Edit6"), QStringLiteral("8.0207"));
        QCOMPARE(f.combo("ComboBox4")->currentIndex(), 1);
        QCOMPARE(f.form.state().SelectedHalfLifeDays, 0.0);
    }

    void theRememberedSelectionGoesToNuclide2() {
        guitest::MainWindowFixture f;
        f.choose("RadioGroup1", 3); // a mix method enables the second half-life
        // Rows 1 and 10 are clicked in turn; the later click, ruthenium-106 in years, is what
        // Edit6 receives.
        answerHalfLifeList(f, {1, 10});
        QTest::mouseDClick(f.edit("Edit6"), Qt::LeftButton);
        QCOMPARE(f.text("Edit6"), QStringLiteral("1.02288905924871"));
        // Reopened for Edit33 with no click, the list hands on the selection it remembers, both
        // the value and the unit.
        answerHalfLifeList(f, {});
        QTest::mouseDClick(f.edit("Edit33"), Qt::LeftButton);
        QCOMPARE(f.text("Edit33"), QStringLiteral("1.02288905924871"));
        QCOMPARE(f.combo("ComboBox6")->currentIndex(), 2);
    }
};

QTEST_MAIN(TimePointsTest)
#include "timepoints_test.moc"
