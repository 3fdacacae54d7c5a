// The program's style and palette at start-up, and a user's own style option winning.
#include "app/window_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTest>

class ProgramStyleTest : public QObject {
    Q_OBJECT
  private slots:
    void userChoseStyle_data();
    void userChoseStyle();
    void styleFromTheEnvironmentCounts();
    void programStyleUnlessTheUserChoseOne();
};

// Each row asks whether userChoseStyle sees a style chosen on the command line. Both one-dash and
// two-dash forms count, with the name either as the next argument or after "=", and also when the
// option follows another option.
void ProgramStyleTest::userChoseStyle_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("chosen");
    QTest::newRow("no options") << QStringList{} << false;
    QTest::newRow("-style name") << QStringList{"-style", "Windows"} << true;
    QTest::newRow("-style=name") << QStringList{"-style=Windows"} << true;
    QTest::newRow("--style name") << QStringList{"--style", "Windows"} << true;
    QTest::newRow("--style=name") << QStringList{"--style=Windows"} << true;
    QTest::newRow("after another option")
        << QStringList{"-platform", "xcb", "-style", "Windows"} << true;
    // -stylesheet begins like -style but names a sheet rather than a style, so it must not count.
    QTest::newRow("a style sheet is no style") << QStringList{"-stylesheet", "look.qss"} << false;
    // The arguments are the same as in the first row: the program name in argv[0], with nothing
    // after it, is not taken as a choice.
    QTest::newRow("the program's own name") << QStringList{} << false;
}

void ProgramStyleTest::userChoseStyle() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, chosen);
    // argv begins with a program name, as main receives it.
    QList<QByteArray> bytes{"halvenor"};
    for (const QString& argument : arguments) {
        bytes << argument.toUtf8();
    }
    // These pointers point into the QByteArrays of bytes, which must stay alive until the call
    // below.
    QList<const char*> argv;
    for (const QByteArray& argument : bytes) {
        argv << argument.constData();
    }
    QCOMPARE(window_style::userChoseStyle(static_cast<int>(argv.size()), argv.data()), chosen);
}

void ProgramStyleTest::styleFromTheEnvironmentCounts() {
    const char* argv[] = {"halvenor"};
    qputenv("QT_STYLE_OVERRIDE", "Windows");
    const bool chosen = window_style::userChoseStyle(1, argv);
    // The variable is unset before the checks, because a failing QVERIFY returns at once and would
    // leave it set for the next call.
    qunsetenv("QT_STYLE_OVERRIDE");
    QVERIFY(chosen);
    // Without the variable and with no options the answer is false again, so the environment is
    // read on each call.
    QVERIFY(!window_style::userChoseStyle(1, argv));
}

void ProgramStyleTest::programStyleUnlessTheUserChoseOne() {
    // A style is set first so that useProgramLook(true) has one to keep.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    // With true the style already in place stays, yet the palette is the program's.
    window_style::useProgramLook(true);
    QCOMPARE(QApplication::style()->name(), QStringLiteral("windows"));
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(239, 239, 239));
    window_style::useProgramLook(false);
    // With false the program's WindowStyle replaces the style, and the palette's window colour is
    // the same as before.
    QVERIFY(qobject_cast<WindowStyle*>(QApplication::style()) != nullptr);
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(239, 239, 239));
}

QTEST_MAIN(ProgramStyleTest)
#include "tst_program_style.moc"
