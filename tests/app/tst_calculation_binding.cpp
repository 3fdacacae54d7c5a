// Pressing "線量計算": every output of the calculation lands in its field, input-check messages
// and floating-point faults end the press with what was written kept, and the window stays usable.
#include "app/input_controls.h"
#include "app/output_controls.h"
#include "app/window_layout.h"
#include "calc/calculator.h"
#include "calc/caution.h"
#include "calc/inputs.h"
#include "calc/mix_percent.h"
#include "calc/risks.h"
#include "calc/shown_results.h"
#include "tests/calc/window_fields.h"
#include "tests/support/gui_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <map>

using guitest::MainWindowFixture;

namespace {

// The fields of a fresh window, taken from the design's defaults rather than read back from the
// window, so that a field the window gathers from the wrong control shows up.
calc::CalculationFields freshStartFields(const MainWindow& form) {
    calc::CalculationFields fields = calc::test::startUpFields();
    fields[calc::Input::FirstPointDay].day = form.state().FirstPointDay;
    fields[calc::Input::SecondPointDay].day = form.state().SecondPointDay;
    fields.accidentDay = form.state().FirstPointDay; // time point 1 starts on the accident day
    const QDate today = guitest::fixedToday();
    fields.today = std::chrono::year(today.year()) / today.month() / today.day();
    return fields;
}

// A two-point mix whose readings, 30 days apart, halve: it solves and writes both shares.
void calculateTwoPointMix(MainWindowFixture& f) {
    f.edit("Edit1")->setText("30");
    f.choose("RadioGroup1", 4);
    f.type("Edit4", "1");
    f.type("Edit5", "0.5");
    f.click("Button4");
}

const char* controlName(calc::Output output) {
    return layout::controlShowing(output).name;
}

// The name of the field an input's text is typed into.
const char* fieldName(calc::Input input) {
    const layout::Slot field = layout::inputField(input);
    for (const layout::Control& control : layout::mainWindowControls()) {
        if (control.slot == field) {
            return control.name;
        }
    }
    return "";
}

const char* const ResultFields[] = {"Edit36", "Edit37", "Edit28", "Edit30", "Edit3",
                                    "Edit31", "Edit8",  "Edit32", "Edit26", "Edit27",
                                    "Edit25", "Edit7",  "Edit11", "Edit24"};

} // namespace

class CalculationBindingTest : public QObject {
    Q_OBJECT
  private slots:
    void defaultsFillEveryResult();
    void windowGathersTheStartUpFields();
    void everyInputHasItsOwnTitledControl();
    void everyPressEnablesTheBackCalculationButton();
    void inputChecks_data();
    void inputChecks();
    void earlierResultsStayAfterAStop();
    void floatingPointFaultLeavesTheWindowUsable();
    void derivedSharesAreNotComplemented();
    void infiniteStayEndRateKeepsEveryResult();
    void verdictColour_data();
    void verdictColour();
    void fieldsKeepTheirExplanations();
    void cautionFollowsCompletedCalculations();
};

void CalculationBindingTest::defaultsFillEveryResult() {
    MainWindowFixture f;
    f.click("Button4");
    QVERIFY(f.desktop.messages.isEmpty());
    QVERIFY(f.desktop.errors.isEmpty());
    QCOMPARE(f.text("Edit24"), QStringLiteral("一般の放射線量限度(国内自然との合算)以内です"));
    QCOMPARE(f.text("Edit26"), QStringLiteral("0.00011"));
    QCOMPARE(f.text("Edit25"), QStringLiteral("0.00012"));
    QCOMPARE(f.text("Edit27"), QStringLiteral("0.00048"));
    QCOMPARE(f.text("Edit7"), QStringLiteral("0"));
    // About 0.4661 mSv a year, shown in μSv.
    QCOMPARE(f.text("Edit3"), QStringLiteral("466.10"));
    QCOMPARE(f.combo("ComboBox1")->currentText(), QStringLiteral("μSV"));

    const calc::CalculationOutcome expected =
        calc::runCalculation(freshStartFields(f.form), calc::ExposureModel{});
    QCOMPARE(expected.ending, calc::Ending::Completed);
    // Later writes of a field replace earlier ones; the window must show the last of each.
    const calc::ShownResults shown(expected.writes);
    for (std::size_t i = 0; i < calc::OutputCount; ++i) {
        const auto output = static_cast<calc::Output>(i);
        const char* name = controlName(output);
        if (const auto& text = shown[output].text) {
            QCOMPARE(f.text(name), QString::fromStdString(*text));
        }
        if (const auto& item = shown[output].item) {
            QCOMPARE(f.combo(name)->currentIndex(), *item);
        }
        if (shown[output].enabled) {
            QVERIFY(f.find(name)->isEnabled());
        }
    }
    for (const char* result : ResultFields) {
        QVERIFY2(!f.text(result).isEmpty(), result);
        // A result longer than its field must show its leading digits, not its tail.
        QVERIFY2(f.edit(result)->cursorPosition() == 0, result);
    }
    QCOMPARE(f.form.state().ExposureModel.FirstExcessRate, expected.model.FirstExcessRate);
    QCOMPARE(f.form.state().ExposureModel.ExtinctionDays, expected.model.ExtinctionDays);
}

// The window starts with the contents the table of inputs gives, and gathers each input from its
// own control.
void CalculationBindingTest::windowGathersTheStartUpFields() {
    MainWindowFixture f;
    f.click("Button4");
    QVERIFY(f.form.state().LastCompleted.has_value());
    QVERIFY(f.form.state().LastCompleted->fields == freshStartFields(f.form));
}

// Each input is held by the control that carries its title, and each text is typed into a field of
// its own.
void CalculationBindingTest::everyInputHasItsOwnTitledControl() {
    MainWindowFixture f;
    QStringList textFields;
    for (const calc::InputDescription& input : calc::Inputs) {
        if (!layout::onMainWindow(input.input)) {
            continue; // held by the living-conditions dialog
        }
        const char* name = layout::controlTitled(input.input).name;
        QCOMPARE(f.find(name)->accessibleName(), QString::fromUtf8(input.title));
        if (calc::hasText(input)) {
            const QString field = QString::fromUtf8(fieldName(input.input));
            QVERIFY2(!textFields.contains(field), qPrintable(field));
            textFields << field;
            QVERIFY(f.edit(qPrintable(field))->isVisible());
        }
    }
}

void CalculationBindingTest::everyPressEnablesTheBackCalculationButton() {
    MainWindowFixture f;
    QVERIFY(!f.find("Button9")->isEnabled());
    f.type("Edit4", "0.03"); // below the background: the press stops with a message
    f.click("Button4");
    QCOMPARE(f.desktop.messages.size(), 1);
    QVERIFY(f.find("Button9")->isEnabled());
    f.type("Edit4", "0.15");
    f.click("Button4");
    QVERIFY(f.find("Button9")->isEnabled());
}

void CalculationBindingTest::inputChecks_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("firstReading");
    QTest::addColumn<QString>("secondReading");
    QTest::addColumn<QString>("message");
    const QString below = QString::fromUtf8(calc::BelowBackgroundMessage);
    const QString increases = QString::fromUtf8(calc::ReadingIncreasesMessage);
    QTest::newRow("below background, given half-life") << 2 << "0.03"
                                                       << "0.1" << below;
    QTest::newRow("below background, two points") << 1 << "0.03"
                                                  << "0.01" << below;
    QTest::newRow("two points, reading rises") << 1 << "0.15"
                                               << "0.2" << increases;
    QTest::newRow("two points, reading equal") << 1 << "0.15"
                                               << "0.15" << increases;
    QTest::newRow("two-point mix, reading rises") << 4 << "0.15"
                                                  << "0.2" << increases;
    // An excess falling from 0.1 to 0.005 μSv/h in 30 days falls faster than iodine-131 alone.
    QTest::newRow("two-point mix, faster than the shorter half-life")
        << 4 << "0.15"
        << "0.055" << QString::fromUtf8(calc::MixSharesOutOfRangeMessage);
}

void CalculationBindingTest::inputChecks() {
    QFETCH(int, method);
    QFETCH(QString, firstReading);
    QFETCH(QString, secondReading);
    QFETCH(QString, message);
    MainWindowFixture f;
    f.edit("Edit1")->setText("30"); // the second reading a month after the first
    f.choose("RadioGroup1", method);
    f.type("Edit4", firstReading);
    f.type("Edit5", secondReading);
    f.type("Edit14", "100"); // iodine in vegetables: the food rows are written before the checks
    f.click("Button4");
    QCOMPARE(f.desktop.messages.size(), 1);
    QCOMPARE(f.desktop.messages[0].text, message);
    QCOMPARE(f.desktop.messages[0].caption, QStringLiteral("Halvenor"));
    QVERIFY(f.desktop.errors.isEmpty());
    QVERIFY2(f.text("Edit20") != QStringLiteral("0.000"),
             "the food dose is written before the check");
    QVERIFY(!f.text("Edit23").isEmpty());
    for (const char* result : ResultFields) {
        QVERIFY2(f.text(result).isEmpty(), result);
    }
    QCOMPARE(f.text("Edit6"), QStringLiteral("8.0207"));
    QCOMPARE(f.text("Edit34"), QStringLiteral("100"));
    QCOMPARE(f.text("Edit35"), QStringLiteral("0"));
}

void CalculationBindingTest::earlierResultsStayAfterAStop() {
    MainWindowFixture f;
    f.click("Button4");
    const QString annual = f.text("Edit3");
    const QString verdict = f.text("Edit24");
    f.type("Edit4", "0.01");
    f.click("Button4");
    QCOMPARE(f.desktop.messages.size(), 1);
    QCOMPARE(f.text("Edit3"), annual);
    QCOMPARE(f.text("Edit24"), verdict);
}

void CalculationBindingTest::floatingPointFaultLeavesTheWindowUsable() {
    MainWindowFixture f;
    f.edit("Edit1")->setText("30");
    f.choose("RadioGroup1", 4);
    // Equal half-lives leave the two shares without a solution.
    f.type("Edit6", "30.07");
    f.combo("ComboBox4")->setCurrentIndex(2);
    f.click("Button4");
    QCOMPARE(f.desktop.errors.size(), 1);
    QVERIFY(!f.desktop.errors[0].isEmpty());
    QVERIFY(f.desktop.messages.isEmpty());
    QVERIFY(!f.form.state().MixPercentGuard);
    QVERIFY(f.find("Button9")->isEnabled());

    f.desktop.clear();
    f.choose("RadioGroup1", 2);
    f.type("Edit6", "8.0207");
    f.combo("ComboBox4")->setCurrentIndex(1);
    f.click("Button4");
    QVERIFY(f.desktop.errors.isEmpty());
    QCOMPARE(f.text("Edit24"), QStringLiteral("一般の放射線量限度(国内自然との合算)以内です"));
}

// A half-life of 36 seconds: the rate of the day before time point 1 lies beyond a double, the
// doses do not.
void CalculationBindingTest::infiniteStayEndRateKeepsEveryResult() {
    MainWindowFixture f;
    f.type("Edit6", "0.01");
    f.combo("ComboBox4")->setCurrentIndex(0); // hours
    f.click("Button4");
    QVERIFY2(f.desktop.errors.isEmpty(), qPrintable(f.desktop.errors.join('\n')));
    QCOMPARE(f.text("Edit13"), QStringLiteral("∞"));
    QCOMPARE(f.combo("ComboBox7")->currentText(), QStringLiteral("mSV/h"));
    for (const char* result : ResultFields) {
        QVERIFY2(!f.text(result).isEmpty(), result);
    }
}

void CalculationBindingTest::derivedSharesAreNotComplemented() {
    MainWindowFixture f;
    calculateTwoPointMix(f);
    QVERIFY(f.desktop.errors.isEmpty());
    QVERIFY(f.desktop.messages.isEmpty());
    // Each share shows the calculation's own text; complementing one would rewrite it as 100
    // minus the other (56.8 for the solved 56.7999).
    calc::CalculationFields fields = freshStartFields(f.form);
    fields[calc::Input::Method].item = static_cast<int>(calc::DecayMethod::TwoPointNuclideMix);
    fields[calc::Input::FirstReading].text = "1";
    fields[calc::Input::SecondReading].text = "0.5";
    const calc::CalculationOutcome expected = calc::runCalculation(fields, {});
    const calc::ShownResults shown(expected.writes);
    QCOMPARE(f.text("Edit34"), QString::fromStdString(*shown[calc::Output::Percent1].text));
    QCOMPARE(f.text("Edit35"), QString::fromStdString(*shown[calc::Output::Percent2].text));
    QVERIFY(f.text("Edit34").toDouble() + f.text("Edit35").toDouble() != 100);
    QVERIFY(!f.form.state().MixPercentGuard);
    // The user's own typing is complemented again afterwards.
    f.type("Edit34", "40");
    QCOMPARE(f.text("Edit35"), QStringLiteral("60"));
}

void CalculationBindingTest::verdictColour_data() {
    QTest::addColumn<QString>("readingMicroSvPerHour");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QColor>("colour");
    // With no decay the excess rate holds all year: 20 μSv/h give about 175 mSv, 50 μSv/h about
    // 438.
    QTest::newRow("emergency workers' limit, orange")
        << "20"
        << "緊急時の放射線従業者の規定値以内です" << QColor(184, 92, 0);
    QTest::newRow("very dangerous, red") << "50"
                                         << "非常に危険な数値です" << QColor(204, 0, 0);
}

void CalculationBindingTest::verdictColour() {
    QFETCH(QString, readingMicroSvPerHour);
    QFETCH(QString, verdict);
    QFETCH(QColor, colour);
    MainWindowFixture f;
    const QColor windowText = f.edit("Edit24")->palette().color(QPalette::Text);
    f.choose("RadioGroup1", 0);
    f.type("Edit4", readingMicroSvPerHour);
    f.click("Button4");
    QCOMPARE(f.text("Edit24"), verdict);
    QCOMPARE(f.edit("Edit24")->palette().color(QPalette::Text), colour);
    // A later small dose shows its verdict in the window-text colour again.
    f.type("Edit4", "0.15");
    f.click("Button4");
    QCOMPARE(f.edit("Edit24")->palette().color(QPalette::Text), windowText);
}

// The verdict's tooltip says what the step at 10 mSv does not mean: the threshold of tissue
// reactions, beside a cancer risk without one; the share fields say what they are shares of. Each
// keeps its explanation when the calculation writes the field.
void CalculationBindingTest::fieldsKeepTheirExplanations() {
    MainWindowFixture f;
    const QString note = QString::fromUtf8(calc::EmbryoThresholdNote);
    const QString share = QString::fromUtf8(calc::MixShareExplanation);
    for (const QString& needed :
         {QStringLiteral("100 mGy"), QStringLiteral("10 mSv"), QStringLiteral("組織反応"),
          QStringLiteral("胎内被曝によるがんにはしきい値なし")}) {
        QVERIFY2(note.contains(needed), qPrintable(needed));
    }
    QVERIFY(share.contains(QStringLiteral("時間指定１の日の、自然放射線を超える線量率")));
    QVERIFY(share.contains(QStringLiteral("放射能(Bq)の割合ではありません")));
    QCOMPARE(f.edit("Edit24")->toolTip(), note);
    QCOMPARE(f.edit("Edit34")->toolTip(), share);
    QCOMPARE(f.edit("Edit35")->toolTip(), share);
    // A two-point mix writes both shares and the verdict.
    calculateTwoPointMix(f);
    QVERIFY(f.desktop.errors.isEmpty());
    QVERIFY(!f.text("Edit24").isEmpty());
    QCOMPARE(f.edit("Edit24")->toolTip(), note);
    QCOMPARE(f.edit("Edit34")->toolTip(), share);
    QCOMPARE(f.edit("Edit35")->toolTip(), share);
}

// The caution stands beside the results after a completed calculation that needs it, stays when a
// later calculation stops, as the verdict does, and goes with a completed one that does not.
void CalculationBindingTest::cautionFollowsCompletedCalculations() {
    MainWindowFixture f;
    const QLabel* caution = f.find<QLabel>("HalfLifeCaution");
    const QString text = QString::fromUtf8(calc::ShortHalfLifeCaution);
    f.click("Button4"); // time point 1 on the accident day
    QCOMPARE(caution->text(), QString());
    f.edit("Edit1")->setText("30"); // a reading of a month ago, still with iodine-131
    f.click("Button4");
    QCOMPARE(caution->text(), text);
    const QString annual = f.text("Edit3");
    f.type("Edit4", "0.01");
    f.click("Button4");
    QCOMPARE(f.desktop.messages.size(), 1);
    QCOMPARE(caution->text(), text);
    f.type("Edit4", "0.15");
    f.click("Button4");
    QCOMPARE(f.text("Edit3"), annual);
    f.type("Edit6", "30.07");
    f.combo("ComboBox4")->setCurrentIndex(2); // years
    f.click("Button4");
    QCOMPARE(caution->text(), QString());
}

QTEST_MAIN(CalculationBindingTest)
#include "tst_calculation_binding.moc"
