// 「生活条件」 takes its numbers as typed: a value out of its range, one that does not read, or
// none at all is shown as wrong beside its field with the range, and the dialog is not accepted
// until it is corrected; nothing typed becomes another number. After OK the figures follow the
// conditions the note right of the menus names.
#include "tests/support/gui_fixture.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using guitest::findNamed;
using guitest::MainWindowFixture;

namespace {

QLineEdit* field(QDialog& dialog, const char* name) {
    return findNamed<QLineEdit>(&dialog, QString::fromLatin1(name));
}

QString wrongText(QDialog& dialog, const char* name) {
    return findNamed<QLabel>(&dialog, QString::fromLatin1(name) + QStringLiteral("Wrong"))->text();
}

QPushButton* okButton(QDialog& dialog) {
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

// Types over a field's text key by key, as a user does.
void typeOver(QLineEdit* target, const QString& text) {
    target->selectAll();
    QTest::keyClick(target, Qt::Key_Delete);
    QTest::keyClicks(target, text);
}

// The window's inputs for one calculation: a reading well above the background.
void enterReading(MainWindowFixture& f) {
    f.type("YEARS", QStringLiteral("30"));
    f.type("Edit4", QStringLiteral("0.5"));
}

} // namespace

class LivingConditionsTest : public QObject {
    Q_OBJECT
  private slots:
    void typedValuesAreKeptOrShownWrong_data();
    void typedValuesAreKeptOrShownWrong();
    void resultsFollowTheConditionsAfterOk_data();
    void resultsFollowTheConditionsAfterOk();
};

void LivingConditionsTest::typedValuesAreKeptOrShownWrong_data() {
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<QString>("hoursWrong");
    QTest::addColumn<QString>("factorWrong");
    const QString hoursRange = QStringLiteral("0〜24 の数値ではありません");
    const QString factorRange = QStringLiteral("0〜1 の数値ではありません");
    QTest::newRow("more hours than a day") << "25"
                                           << "0.4" << hoursRange << "";
    QTest::newRow("a huge number") << "1e308"
                                   << "0.4" << hoursRange << "";
    QTest::newRow("negative hours") << "-1"
                                    << "0.4" << hoursRange << "";
    QTest::newRow("a negative factor") << "8"
                                       << "-0.1"
                                       << "" << factorRange;
    QTest::newRow("a factor above one") << "8"
                                        << "1.5"
                                        << "" << factorRange;
    QTest::newRow("no number") << "abc"
                               << "0.4" << hoursRange << "";
    // Hours outdoors correct nothing without the factor that goes with them.
    QTest::newRow("hours without a factor")
        << "8"
        << ""
        << "" << QStringLiteral("0〜1 の数値を入力してください");
    QTest::newRow("neither") << ""
                             << "" << QStringLiteral("0〜24 の数値を入力してください")
                             << QStringLiteral("0〜1 の数値を入力してください");
    QTest::newRow("more decimals than two") << "7.25"
                                            << "0.123"
                                            << ""
                                            << "";
    QTest::newRow("the ends of the ranges") << "0"
                                            << "1"
                                            << ""
                                            << "";
}

void LivingConditionsTest::typedValuesAreKeptOrShownWrong() {
    QFETCH(QString, hours);
    QFETCH(QString, factor);
    QFETCH(QString, hoursWrong);
    QFETCH(QString, factorWrong);
    const bool right = hoursWrong.isEmpty() && factorWrong.isEmpty();
    MainWindowFixture f;
    bool seen = false;
    f.watchdog.expect([&](QWidget* window) {
        auto& dialog = *qobject_cast<QDialog*>(window);
        findNamed<QRadioButton>(&dialog, QStringLiteral("LivingPresetCustom"))->click();
        typeOver(field(dialog, "hours_outdoors"), hours);
        typeOver(field(dialog, "shielding"), factor);
        QCOMPARE(wrongText(dialog, "hours_outdoors"), hoursWrong);
        QCOMPARE(wrongText(dialog, "shielding"), factorWrong);
        QCOMPARE(okButton(dialog)->isEnabled(), right);
        // Return, or an accept from elsewhere, does not take a wrong value either.
        QTest::keyClick(field(dialog, "shielding"), Qt::Key_Return);
        QCOMPARE(dialog.isVisible(), !right);
        QCOMPARE(field(dialog, "hours_outdoors")->text(), hours);
        QCOMPARE(field(dialog, "shielding")->text(), factor);
        if (!right)
            dialog.reject();
        seen = true;
    });
    f.action("LivingConditionsAction")->trigger();
    QVERIFY(seen);
    f.watchdog.verify();
    const QLabel* note = f.find<QLabel>("LivingConditionsNote");
    if (right)
        QCOMPARE(
            note->text(),
            QStringLiteral("生活条件: 屋外%1時間・遮蔽係数%2で被曝量を補正").arg(hours, factor));
    else
        QCOMPARE(note->text(), QString());
}

void LivingConditionsTest::resultsFollowTheConditionsAfterOk_data() {
    QTest::addColumn<int>("preset");
    QTest::newRow("a preset") << 1;
    QTest::newRow("back to a day outdoors") << 0;
}

// Conditions chosen after a calculation give what they give when chosen before it.
void LivingConditionsTest::resultsFollowTheConditionsAfterOk() {
    QFETCH(int, preset);
    const auto choosePreset = [](int place) {
        return [place](QDialog& dialog) {
            findNamed<QRadioButton>(&dialog, QStringLiteral("LivingPreset%1").arg(place))->click();
        };
    };
    // One window at a time: each fixture's watchdog takes every modal dialog.
    QStringList afterwards;
    {
        MainWindowFixture f;
        enterReading(f);
        f.chooseLivingConditions(choosePreset(2));
        f.click("Button4");
        const QStringList calculated = f.snapshot();
        f.chooseLivingConditions(choosePreset(preset));
        QVERIFY(f.snapshot() != calculated);
        QVERIFY(f.desktop.messages.isEmpty());
        afterwards = f.snapshot();
    }
    MainWindowFixture f;
    enterReading(f);
    f.chooseLivingConditions(choosePreset(preset));
    f.click("Button4");
    QCOMPARE(afterwards, f.snapshot());
}

QTEST_MAIN(LivingConditionsTest)
#include "tst_living_conditions.moc"
