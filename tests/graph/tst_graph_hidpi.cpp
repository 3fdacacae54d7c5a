// The graph on a screen with two device pixels per pixel (QT_SCALE_FACTOR=2, as on a HiDPI
// screen): PIC is drawn at that density at the same logical places, and the pointer readout
// keeps its logical columns.
#include "tests/support/gui_fixture.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

namespace {

const QRgb Red = qRgb(255, 0, 0);

QImage grabbedGraph(const guitest::MainWindowFixture& f) {
    return f.find("PIC")->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void movePointer(guitest::MainWindowFixture& f, int x) {
    QWidget* pic = f.find("PIC");
    const QPointF at(x, 40);
    QMouseEvent move(QEvent::MouseMove, at, pic->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(pic, &move);
}

} // namespace

class GraphHiDpiTest : public QObject {
    Q_OBJECT
  private slots:
    void drawnAtTheScreensDensity();
    void readoutKeepsItsLogicalColumns();
};

void GraphHiDpiTest::drawnAtTheScreensDensity() {
    guitest::MainWindowFixture f;
    QCOMPARE(f.find("PIC")->devicePixelRatio(), 2.0);
    f.click("Button4");
    const QImage image = grabbedGraph(f);
    QCOMPARE(image.size(), QSize(734, 490));
    // The background line of the default inputs stands on logical row 169, whole.
    for (int x : {20, 200, 700}) {
        QCOMPARE(image.pixel(x, 338), qRgb(0, 128, 0));
        QCOMPARE(image.pixel(x, 339), qRgb(0, 128, 0));
    }
    // Along the steep start of the curve some 2 x 2 blocks are only partly red.
    int partlyRed = 0;
    for (int x = 1; x < 30; ++x) {
        for (int y = 1; y < 244; ++y) {
            const int red =
                (image.pixel(2 * x, 2 * y) == Red) + (image.pixel(2 * x + 1, 2 * y) == Red) +
                (image.pixel(2 * x, 2 * y + 1) == Red) + (image.pixel(2 * x + 1, 2 * y + 1) == Red);
            partlyRed += red > 0 && red < 4 ? 1 : 0;
        }
    }
    QVERIFY2(partlyRed >= 10, qPrintable(QString::number(partlyRed)));
}

void GraphHiDpiTest::readoutKeepsItsLogicalColumns() {
    guitest::MainWindowFixture f;
    f.click("Button4");
    movePointer(f, 9);
    QCOMPARE(f.text("Edit38"), QStringLiteral("9"));
    QCOMPARE(f.text("Edit42"), QStringLiteral("66.7274%"));
    QVERIFY(f.find("PIC")->toolTip().startsWith(QStringLiteral("9日目")));
}

int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    GraphHiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_graph_hidpi.moc"
