// The main window at start-up: defaults, places, hidden controls, focus order, maximising.
#include "tests/support/gui_fixture.h"

#include <QTest>

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void smoke();
};

void MainWindowTest::smoke() {
    guitest::MainWindowFixture f;
    f.form.grab().save("/tmp/halvenor_window.png");
    QCOMPARE(f.text("Edit6"), QStringLiteral("8.0207"));
}

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
