// Age and sex look up the remaining life expectancy on every change.
#include "tests/support/gui_fixture.h"

#include <QTest>

using guitest::MainWindowFixture;

class PersonBindingTest : public QObject {
    Q_OBJECT
  private slots:
    void lifeExpectancy_data();
    void lifeExpectancy();
    void everyInvalidKeystrokeIsReported();
    void switchingSexSwapsTables();
};

// The remaining life expectancy is expected as the full double text of a table value. The caption
// of Label8 switches between the child wording and the general wording by age.
void PersonBindingTest::lifeExpectancy_data() {
    QTest::addColumn<QString>("age");
    QTest::addColumn<int>("sex");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<QString>("caption");
    const QString adult = QStringLiteral("1年目発がんリスク上昇率(%)");
    const QString child = QStringLiteral("1年目小児がんリスク上昇率(%)");
    // 58.8699989318848 is 58.87 held in single precision and widened to double. The report later
    // shows it rounded to 58.87.
    QTest::newRow("man of 20, single-precision table value")
        << "20" << 0 << "58.8699989318848" << adult;
    QTest::newRow("woman of 110") << "110" << 1 << "1" << adult;
    QTest::newRow("woman of 105") << "105" << 1 << "1.5" << adult;
    // A negative age above -1 is cut to 0 without a message, whereas typing -1 in
    // everyInvalidKeystrokeIsReported raises one.
    QTest::newRow("-0.5 is cut to age 0") << "-0.5" << 0 << "78.3000030517578" << child;
    // Age 15 already takes the general caption, while 12.7 and the cut -0.5 take the child one.
    QTest::newRow("15 takes the general caption") << "15" << 0 << "63.75" << adult;
    // 12.7 gives exactly the value of age 12, the same value that remains in the keystroke test
    // below.
    QTest::newRow("12.7 interpolates at age 12") << "12.7" << 0 << "66.7259994506836" << child;
    QTest::newRow("empty counts as 20") << "" << 1 << "65.3899993896484" << adult;
}

void PersonBindingTest::lifeExpectancy() {
    QFETCH(QString, age);
    QFETCH(int, sex);
    QFETCH(QString, remaining);
    QFETCH(QString, caption);
    MainWindowFixture f;
    // Sex 0 is the start-up choice, so only the other one needs choosing.
    if (sex != 0) {
        f.choose("SEX", sex);
    }
    f.type("YEARS", age);
    // No keystroke of a valid age may raise a message, including prefixes such as "-" and "-0.".
    QVERIFY(f.desktop.messages.isEmpty());
    QCOMPARE(f.text("Edit9"), remaining);
    QCOMPARE(f.text("Label8"), caption);
}

void PersonBindingTest::everyInvalidKeystrokeIsReported() {
    MainWindowFixture f;
    f.type("YEARS", "1200");
    // "120" and "1200" are out of range; "1" and "12" were looked up.
    QCOMPARE(f.desktop.messages.size(), 2);
    QCOMPARE(f.desktop.messages[0].text, QStringLiteral("値が不正です"));
    QCOMPARE(f.text("Edit9"), QStringLiteral("66.7259994506836")); // age 12 stays
    f.desktop.clear();
    f.type("YEARS", "-1");
    QCOMPARE(f.desktop.messages.size(), 1);
    f.desktop.clear();
    // Twenty digits make at least one prefix out of range; the exact number of messages is not
    // fixed here.
    f.type("YEARS", "99999999999999999999");
    QVERIFY(!f.desktop.messages.isEmpty());
}

// Switching sex alone, with the age left at its start-up value, looks the value up again in the
// other table.
void PersonBindingTest::switchingSexSwapsTables() {
    MainWindowFixture f;
    f.choose("SEX", 1);
    QCOMPARE(f.text("Edit9"), QStringLiteral("65.3899993896484"));
    f.choose("SEX", 0);
    QCOMPARE(f.text("Edit9"), QStringLiteral("58.8699989318848"));
}

QTEST_MAIN(PersonBindingTest)
#include "tst_person_binding.moc"
