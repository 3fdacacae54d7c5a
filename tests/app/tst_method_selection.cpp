// The calculation method decides which inputs are enabled; the two mix percentages complement
// each other.
#include "tests/support/gui_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using guitest::MainWindowFixture;

namespace {

// Enabled for every method but 0 in the rows of enablingAndReset_data, and disabled for method 0.
const char* const HalfLifeGroup[] = {"Edit6", "ComboBox4"};
// Enabled only for methods 1 and 4 in those rows, the two whose row tags name two points.
const char* const SecondPointGroup[] = {"Edit2",     "Label5", "Button2", "Edit5",
                                        "ComboBox3", "Edit36", "Edit37",  "ComboBox7"};
// Enabled only for the two mix methods, 3 and 4. Edit34 and Edit35 are the two shares that the
// complement rows type into.
const char* const MixGroup[] = {"Edit33", "ComboBox6", "Edit34", "Edit35"};

} // namespace

class MethodSelectionTest : public QObject {
    Q_OBJECT
  private slots:
    void enablingAndReset_data();
    void enablingAndReset();
    void disabledFieldsKeepTheirText();
    void complement_data();
    void complement();
};

// One row per index of RadioGroup1, 0 to 4. The last column says whether switching to that method
// puts the shares back to 100 and 0, rather than keeping the 30 and 70 typed before the switch.
void MethodSelectionTest::enablingAndReset_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<bool>("halfLife");
    QTest::addColumn<bool>("secondPoint");
    QTest::addColumn<bool>("mix");
    QTest::addColumn<bool>("percentagesReset");
    QTest::newRow("no decay") << 0 << false << false << false << true;
    QTest::newRow("two-point interpolation") << 1 << true << true << false << true;
    QTest::newRow("given half-life") << 2 << true << false << false << true;
    QTest::newRow("nuclide mix") << 3 << true << false << true << false;
    QTest::newRow("two-point nuclide mix") << 4 << true << true << true << false;
}

void MethodSelectionTest::enablingAndReset() {
    QFETCH(int, method);
    QFETCH(bool, halfLife);
    QFETCH(bool, secondPoint);
    QFETCH(bool, mix);
    QFETCH(bool, percentagesReset);
    MainWindowFixture f;
    // Start from the other mix method with a share typed in, so that every row changes something.
    f.choose("RadioGroup1", method == 4 ? 3 : 4);
    // Typing 30 into the first share makes the second read 70 by the complement. The checks below
    // expect this pair to survive a switch between the two mix methods.
    f.type("Edit34", "30");
    // This is the switch under test. For methods 3 and 4 it comes from the other mix method, so
    // the shares are kept.
    f.choose("RadioGroup1", method);
    // The form's own record of the method must agree with the radio index just chosen.
    QCOMPARE(static_cast<int>(f.form.selectedMethod()), method);
    // Taking the group as auto& keeps the array's length in the deduced type, so the range-for
    // works; taken by value, the array would decay to a pointer. On failure QVERIFY2 returns only
    // from the lambda, so the later groups are still checked. The widget's name is the failure
    // message.
    const auto checkGroup = [&f](auto& group, bool enabled) {
        for (const char* name : group) {
            QVERIFY2(f.find(name)->isEnabled() == enabled, name);
        }
    };
    checkGroup(HalfLifeGroup, halfLife);
    checkGroup(SecondPointGroup, secondPoint);
    checkGroup(MixGroup, mix);
    // As a worked case, switching to method 2 resets the shares to 100 and 0, while switching to
    // method 3 from method 4 keeps 30 and 70.
    QCOMPARE(f.text("Edit34"), percentagesReset ? QStringLiteral("100") : QStringLiteral("30"));
    QCOMPARE(f.text("Edit35"), percentagesReset ? QStringLiteral("0") : QStringLiteral("70"));
    QVERIFY2(!f.form.state().MixPercentGuard, "the guard is clear between events");
}

// Disabling a field by switching to method 0 must not clear it, so switching back to method 4
// finds both typed values again.
void MethodSelectionTest::disabledFieldsKeepTheirText() {
    MainWindowFixture f;
    f.choose("RadioGroup1", 4);
    f.type("Edit5", "0.07");
    f.type("Edit33", "2.06");
    // Method 0 disables the second-point and mix groups, which include Edit5 and Edit33.
    f.choose("RadioGroup1", 0);
    QVERIFY(!f.edit("Edit5")->isEnabled());
    QCOMPARE(f.text("Edit5"), QStringLiteral("0.07"));
    f.choose("RadioGroup1", 4);
    QCOMPARE(f.text("Edit5"), QStringLiteral("0.07"));
    QCOMPARE(f.text("Edit33"), QStringLiteral("2.06"));
}

// Each row types into one share field and expects the other to show 100 minus the value read.
// Values above 100 or below 0 give the whole share to the first nuclide, whichever field was typed
// in. Unreadable or deleted text is read as 0, so typing it into Edit34 gives Edit35 100, and
// typing it into Edit35 gives Edit34 100.
void MethodSelectionTest::complement_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("otherShows");
    QTest::newRow("30 gives 70") << "Edit34"
                                 << "30"
                                 << "Edit35"
                                 << "70";
    // 100 − 33.33333 = 66.66667, and the other field shows only its first seven characters,
    // 66.6666, which are cut rather than rounded.
    QTest::newRow("complement cut to seven characters") << "Edit34"
                                                        << "33.33333"
                                                        << "Edit35"
                                                        << "66.6666";
    QTest::newRow("above 100 gives all to nuclide 1") << "Edit34"
                                                      << "150"
                                                      << "Edit35"
                                                      << "0";
    QTest::newRow("negative gives all to nuclide 1") << "Edit34"
                                                     << "-5"
                                                     << "Edit35"
                                                     << "0";
    QTest::newRow("text counts as 0") << "Edit34"
                                      << "abc"
                                      << "Edit35"
                                      << "100";
    QTest::newRow("deleted counts as 0") << "Edit34"
                                         << ""
                                         << "Edit35"
                                         << "100";
    // Full-width digits are read as the number 25, so the other field shows 75.
    QTest::newRow("full-width digits") << "Edit34"
                                       << "２５"
                                       << "Edit35"
                                       << "75";
    QTest::newRow("second share 25") << "Edit35"
                                     << "25"
                                     << "Edit34"
                                     << "75";
    QTest::newRow("second share above 100") << "Edit35"
                                            << "150"
                                            << "Edit34"
                                            << "100";
    QTest::newRow("second share negative") << "Edit35"
                                           << "-5"
                                           << "Edit34"
                                           << "100";
    QTest::newRow("second share text") << "Edit35"
                                       << "abc"
                                       << "Edit34"
                                       << "100";
}

// Method 3 enables both share fields before anything is typed.
void MethodSelectionTest::complement() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, other);
    QFETCH(QString, otherShows);
    MainWindowFixture f;
    f.choose("RadioGroup1", 3);
    f.type(qPrintable(field), typed);
    QCOMPARE(f.text(qPrintable(other)), otherShows);
    // The typed field keeps its text exactly as typed, even when that text is out of range or
    // unreadable. Only the other field is rewritten.
    QCOMPARE(f.text(qPrintable(field)), typed);
    QVERIFY(!f.form.state().MixPercentGuard);
}

// QTEST_MAIN supplies main and the application object that these widget tests need.
QTEST_MAIN(MethodSelectionTest)
#include "tst_method_selection.moc"
