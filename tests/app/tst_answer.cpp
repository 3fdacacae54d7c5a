// The plain answer in the window: shown whole, without scrolling, below the design's controls after
// "線量計算", and cleared as soon as an input it was calculated from changes, until the next
// calculation.
#include "tests/support/gui_fixture.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <functional>

using guitest::MainWindowFixture;

namespace {

QPlainTextEdit* answerOf(const MainWindowFixture& f) {
    return f.find<QPlainTextEdit>("AnswerText");
}

QString answerText(const MainWindowFixture& f) {
    return answerOf(f)->toPlainText();
}

void choosePreset(MainWindowFixture& f, const QString& preset) {
    f.chooseLivingConditions(
        [&preset](QDialog& dialog) { guitest::findNamed<QRadioButton>(&dialog, preset)->click(); });
}

// The wooden house of the government's conversion: 8 hours outdoors, 0.4 indoors.
void chooseWoodenHouse(MainWindowFixture& f) {
    choosePreset(f, QStringLiteral("LivingPreset1"));
}

// A block or brick house: 8 hours outdoors, 0.2 indoors.
void chooseBlockHouse(MainWindowFixture& f) {
    choosePreset(f, QStringLiteral("LivingPreset2"));
}

// A 4-year-old, 0.25 μSv/h read yesterday, a wooden house.
void enterChildCase(MainWindowFixture& f) {
    f.type("YEARS", QStringLiteral("4"));
    f.type("Edit4", QStringLiteral("0.25"));
    f.pickDate("Button1", guitest::fixedToday().addDays(-1));
    chooseWoodenHouse(f);
}

} // namespace

class AnswerTest : public QObject {
    Q_OBJECT
  private slots:
    void emptyUntilTheFirstCalculation();
    void shownWholeBelowTheDesignAfterACalculation();
    void theLongestAnswerNeedsNoScrolling();
    void clearedWhenAnInputChanges_data();
    void clearedWhenAnInputChanges();
    void followsLivingConditionsChosenAfterACalculation();
    void keptWhenNothingChanges();
};

void AnswerTest::emptyUntilTheFirstCalculation() {
    MainWindowFixture f;
    QVERIFY(answerOf(f)->isVisible());
    QVERIFY(answerOf(f)->isReadOnly());
    QCOMPARE(answerText(f), QString());
}

void AnswerTest::shownWholeBelowTheDesignAfterACalculation() {
    MainWindowFixture f;
    enterChildCase(f);
    f.click("Button4");
    f.watchdog.verify();
    const QString text = answerText(f);
    const QDate yesterday = guitest::fixedToday().addDays(-1);
    QVERIFY2(text.startsWith(QStringLiteral("%1年%2月%3日の 0.25 μSv/h から")
                                 .arg(yesterday.year())
                                 .arg(yesterday.month())
                                 .arg(yesterday.day())),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("18歳になるまでの14年間")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("屋外で1日8時間")), qPrintable(text));
    // Below the design's 548 pixels, inside the window, with nothing scrolled out of sight.
    const QRect place = answerOf(f)->geometry();
    QVERIFY(place.top() >= 548);
    QVERIFY(f.find("ClientArea")->rect().contains(place));
    QCOMPARE(answerOf(f)->verticalScrollBar()->maximum(), 0);
}

void AnswerTest::theLongestAnswerNeedsNoScrolling() {
    MainWindowFixture f;
    // Two nuclides, a child, food, a last day of stay, living conditions and a reading years old
    // with a short half-life: every sentence the answer has, and the caution.
    f.type("YEARS", QStringLiteral("4"));
    f.choose("RadioGroup1", 3);
    f.type("Edit35", QStringLiteral("40"));
    f.type("Edit33", QStringLiteral("20.0123"));
    f.combo("ComboBox6")->setCurrentIndex(1);
    f.type("Edit14", QStringLiteral("100"));
    f.pickDate("Button1", guitest::fixedToday().addDays(-800));
    f.pickDate("Button5", guitest::fixedToday().addDays(400));
    chooseWoodenHouse(f);
    f.click("Button4");
    f.watchdog.verify();
    const QString text = answerText(f);
    for (const char* part : {"年前です", "注意", "食品・水", "まで住む", "2核種"}) {
        QVERIFY2(text.contains(QString::fromUtf8(part)), qPrintable(part + (": " + text)));
    }
    QCOMPARE(answerOf(f)->verticalScrollBar()->maximum(), 0);
}

using Change = std::function<void(MainWindowFixture&)>;

void AnswerTest::clearedWhenAnInputChanges_data() {
    QTest::addColumn<Change>("change");
    QTest::newRow("reading") << Change(
        [](MainWindowFixture& f) { f.type("Edit4", QStringLiteral("0.3")); });
    QTest::newRow("age") << Change(
        [](MainWindowFixture& f) { f.type("YEARS", QStringLiteral("5")); });
    QTest::newRow("method") << Change([](MainWindowFixture& f) { f.choose("RadioGroup1", 0); });
    QTest::newRow("half-life unit")
        << Change([](MainWindowFixture& f) { f.combo("ComboBox4")->setCurrentIndex(2); });
    QTest::newRow("food") << Change(
        [](MainWindowFixture& f) { f.type("Edit17", QStringLiteral("10")); });
    QTest::newRow("last day of stay") << Change(
        [](MainWindowFixture& f) { f.pickDate("Button5", guitest::fixedToday().addDays(30)); });
    // The same day count on the other side of today: only the wording beside it changes.
    QTest::newRow("time point 1 after today") << Change(
        [](MainWindowFixture& f) { f.pickDate("Button1", guitest::fixedToday().addDays(1)); });
}

void AnswerTest::clearedWhenAnInputChanges() {
    QFETCH(Change, change);
    MainWindowFixture f;
    enterChildCase(f);
    f.click("Button4");
    QVERIFY(!answerText(f).isEmpty());
    change(f);
    f.watchdog.verify();
    QCOMPARE(answerText(f), QString());
    f.click("Button4");
    QVERIFY(!answerText(f).isEmpty());
}

// Living conditions chosen after a calculation recalculate it: the answer then is the one the
// same conditions chosen beforehand give, never one of the conditions left behind.
void AnswerTest::followsLivingConditionsChosenAfterACalculation() {
    QString chosenBefore;
    {
        MainWindowFixture f;
        enterChildCase(f);
        chooseBlockHouse(f);
        f.click("Button4");
        chosenBefore = answerText(f);
    }
    MainWindowFixture f;
    enterChildCase(f);
    f.click("Button4");
    const QString first = answerText(f);
    chooseBlockHouse(f);
    f.watchdog.verify();
    QVERIFY(answerText(f) != first);
    QVERIFY2(answerText(f).contains(QStringLiteral("屋外の0.2倍")), qPrintable(answerText(f)));
    QCOMPARE(answerText(f), chosenBefore);
}

void AnswerTest::keptWhenNothingChanges() {
    MainWindowFixture f;
    // The two-point interpolation writes its half-life into the half-life field itself.
    f.choose("RadioGroup1", 1);
    f.click("Button4");
    const QString shown = answerText(f);
    QVERIFY(!shown.isEmpty());
    // A date dialog closed without confirming, and the graph's period, change no input.
    f.watchdog.expect([](QWidget* dialog) { dialog->close(); });
    f.click("Button1");
    f.combo("ComboBox14")->setCurrentIndex(1);
    f.watchdog.verify();
    QCOMPARE(answerText(f), shown);
}

QTEST_MAIN(AnswerTest)
#include "tst_answer.moc"
