// The rough graph, its pointer readout and the back-calculation row on the real main window,
// after real calculations.
#include "tests/support/gui_fixture.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>

#include <cmath>

namespace {

// A pixel in logical coordinates of the grabbed graph and the colour it must have.
struct Pixel {
    int x;
    int y;
    QRgb colour;
};
using Pixels = QList<Pixel>;

// The expected colours as opaque qRgb values, to compare with pixels of an RGB32 image.
const QRgb White = qRgb(255, 255, 255);
const QRgb Olive = qRgb(128, 128, 0);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Purple = qRgb(128, 0, 128);
const QRgb Navy = qRgb(0, 0, 128);
const QRgb Green = qRgb(0, 128, 0);

// Passed as stayEndDays, it leaves the stay-end checkbox and day field untouched.
constexpr int NoStayEnd = -1;

} // namespace

// Registers Pixels with Qt's meta-type system so QTest::addColumn<Pixels> and QFETCH can carry it.
Q_DECLARE_METATYPE(Pixels)

class GraphWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs each private slot as a test function. A slot ending in _data fills the rows for
    // the slot of the same name without that suffix.
    void picture_data();
    void picture();
    void nothingDrawnBeforeACompletedCalculation();
    void readout_data();
    void readout();
    void readoutClearsTheTimeOffTheColumns();
    void readoutOffAfterNoDecay();
    void backCalculation_data();
    void backCalculation();
    void backCalculationFaultWritesNothing();
    void backCalculationSharesLastIntoTheGraph();
    void refusedReadingLeavesTheGraphAndItsReadout_data();
    void refusedReadingLeavesTheGraphAndItsReadout();
    void pointerMovesNeverOpenABox();
    void hintWindowFollowsThePointer();
    void hintWindowStaysHiddenWithoutReadout();
    void hintWindowHiddenWhereTheFiguresAreNotFinite();

  private:
    // Finds the label PICHint among the children of PIC; the hint tests use it to watch the
    // readout's own hint window.
    static QLabel* hintWindow(const guitest::MainWindowFixture& f);
    // Sets the method, half-life, shares, last stay day and period, then presses "線量計算".
    static void calculate(guitest::MainWindowFixture& f, int method, const QString& halfLife,
                          int stayEndDays, int period, const QString& percent1 = "100",
                          const QString& percent2 = "0");
    static QImage picture(const guitest::MainWindowFixture& f);
    // Last column among 0 to CanvasWidth-1 whose excess height is nonzero, or -1 when all are
    // zero.
    static int lastCarryingColumn(const graph::ColumnTables& tables);
    // Sends a mouse move at logical x and a fixed y of 40 straight to PIC, so no real cursor is
    // needed.
    static void movePointer(guitest::MainWindowFixture& f, int x);
    static void backCalculate(guitest::MainWindowFixture& f, int daysBack);
};

// method is the RadioGroup1 index as the data rows use it: 0 for no decay, 1 for two-point
// readings, 2 for a given half-life, 3 for a nuclide mix.
void GraphWindowTest::calculate(guitest::MainWindowFixture& f, int method, const QString& halfLife,
                                int stayEndDays, int period, const QString& percent1,
                                const QString& percent2) {
    f.choose("RadioGroup1", method);
    f.edit("Edit6")->setText(halfLife);
    f.edit("Edit34")->setText(percent1);
    f.edit("Edit35")->setText(percent2);
    if (stayEndDays != NoStayEnd) {
        f.click("CheckBox5");
        // The day field takes an absolute day number, so the stay end is written as FirstPointDay
        // plus the days asked for, after the checkbox click.
        f.edit("Edit12")->setText(QString::number(f.form.state().FirstPointDay + stayEndDays));
    }
    // The period is set before pressing Button4 so that the drawing uses it.
    f.combo("ComboBox14")->setCurrentIndex(period);
    f.click("Button4");
    // A failing check here returns only from this helper; the calling test is still marked failed
    // but goes on.
    QVERIFY2(f.desktop.errors.isEmpty(), qPrintable(f.desktop.errors.join('\n')));
}

// Converting to RGB32 makes pixel() return opaque 0xffRRGGBB values that compare directly with
// qRgb.
QImage GraphWindowTest::picture(const guitest::MainWindowFixture& f) {
    return f.find("PIC")->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int GraphWindowTest::lastCarryingColumn(const graph::ColumnTables& tables) {
    int last = -1;
    for (int i = 0; i < graph::CanvasWidth; ++i) {
        if (tables.ExcessHeights[static_cast<std::size_t>(i)] != 0) {
            last = i;
        }
    }
    return last;
}

void GraphWindowTest::movePointer(guitest::MainWindowFixture& f, int x) {
    QWidget* pic = f.find("PIC");
    const QPointF at(x, 40);
    QMouseEvent move(QEvent::MouseMove, at, pic->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(pic, &move);
}

void GraphWindowTest::backCalculate(guitest::MainWindowFixture& f, int daysBack) {
    // Choosing the day runs the back-calculation.
    f.pickDate("Button9", guitest::fixedToday().addDays(f.form.state().FirstPointDay - daysBack));
    // The day picked is fixedToday moved by FirstPointDay - daysBack days, and the check confirms
    // the state took exactly that day as BackCalcPointDay.
    QCOMPARE(f.form.state().BackCalcPointDay, f.form.state().FirstPointDay - daysBack);
}

void GraphWindowTest::picture_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("halfLife");
    QTest::addColumn<int>("stayEndDays");
    QTest::addColumn<int>("period");
    QTest::addColumn<Pixels>("pixels");
    QTest::addColumn<int>("lastCurveColumn"); // of the column tables, -1 when all are 0

    // With default inputs at one year, green covers row 169 from edge to edge and the olive mark
    // stands in column 114. The red total is on row 94 in column 8, matching the picture test.
    // Past the extinction, at column 200, red lies on row 168 with white above.
    QTest::newRow("defaults, one year")
        << 2 << "8.0207" << NoStayEnd << 0
        << Pixels{{1, 169, Green},  {365, 169, Green}, {114, 5, Olive},  {8, 94, Red},
                  {8, 170, Purple}, {200, 168, Red},   {200, 100, White}}
        << 114;
    // At twelve and at a third of a column per year the mark moves to columns 3 and 0, as in the
    // picture test.
    QTest::newRow("defaults, thirty years")
        << 2 << "8.0207" << NoStayEnd << 1 << Pixels{{3, 5, Olive}, {200, 168, Red}} << 3;
    QTest::newRow("defaults, a thousand years")
        << 2 << "8.0207" << NoStayEnd << 2 << Pixels{{0, 5, Olive}, {200, 168, Red}} << 0;
    // The mark still follows the extinction time.
    QTest::newRow("stay end at 100 days, one year")
        << 2 << "8.0207" << 100 << 0 << Pixels{{114, 5, Olive}, {105, 168, Red}} << 99;
    // 100 days at twelve columns per year end the curve in column 3, so column 5 already lies on
    // row 168.
    QTest::newRow("stay end at 100 days, thirty years")
        << 2 << "8.0207" << 100 << 1 << Pixels{{5, 168, Red}, {5, 240, White}} << 3;
    // With a slow decay the drop at the end of stay shows: red down to the background line.
    QTest::newRow("stay end at 100 days, half-life 80 days")
        << 2 << "80" << 100 << 0
        << Pixels{{99, 120, Red}, {101, 168, Red}, {101, 150, White}, {110, 120, White}} << 99;
    // 25.58 days reach the extinction after 365.48 days.
    QTest::newRow("extinction past a year, one year")
        << 2 << "25.58" << NoStayEnd << 0 << Pixels{{365, 5, White}, {365, 100, White}} << 365;
    // 365.48 days at twelve columns per year are just over 12 columns, so the mark stands in
    // column 12.
    QTest::newRow("extinction past a year, thirty years")
        << 2 << "25.58" << NoStayEnd << 1 << Pixels{{12, 5, Olive}} << 12;
    // A constant rate draws a red top line on row 20 and leaves the tables as a fresh fixture has
    // them, all zero, hence -1.
    QTest::newRow("no decay")
        << 0 << "8.0207" << NoStayEnd << 0
        << Pixels{{0, 20, Red}, {365, 20, Red}, {200, 169, Green}, {200, 168, White}} << -1;
    // The top line ends at column 99 and the line is down on row 168 from column 100, matching
    // topLastColumn 99 and bottomFirstColumn 100 in the picture test.
    QTest::newRow("no decay, stay end at 100 days")
        << 0 << "8.0207" << 100 << 0
        << Pixels{{99, 20, Red},    {100, 20, White},  {100, 168, Red},
                  {99, 168, White}, {100, 100, White}, {99, 100, White}}
        << -1;
    // Column 0 shows the two shares on rows 140 and 200, as worked out in the picture test, and
    // the curve runs to column 366.
    QTest::newRow("mix 70 and 30") << 3 << "8.0207" << NoStayEnd << 0
                                   << Pixels{{0, 140, Purple}, {0, 200, Navy}, {0, 21, Red}} << 366;
}

void GraphWindowTest::picture() {
    QFETCH(int, method);
    QFETCH(QString, halfLife);
    QFETCH(int, stayEndDays);
    QFETCH(int, period);
    QFETCH(Pixels, pixels);
    QFETCH(int, lastCurveColumn);
    guitest::MainWindowFixture f;
    // A mix gets shares of 70 and 30; every other method puts the full 100 on the first nuclide.
    const bool mix = method == 3;
    calculate(f, method, halfLife, stayEndDays, period, mix ? "70" : "100", mix ? "30" : "0");
    QCOMPARE(lastCarryingColumn(f.form.state().Graph.tables), lastCurveColumn);
    const QImage image = picture(f);
    for (const Pixel& p : pixels) {
        // The failure text gives both colours in hex.
        QVERIFY2(image.pixel(p.x, p.y) == p.colour,
                 qPrintable(QStringLiteral("(%1, %2) is %3, not %4")
                                .arg(p.x)
                                .arg(p.y)
                                .arg(image.pixel(p.x, p.y), 0, 16)
                                .arg(p.colour, 0, 16)));
    }
}

void GraphWindowTest::nothingDrawnBeforeACompletedCalculation() {
    guitest::MainWindowFixture f;
    // The blank reference takes the graph's own size, so the comparison is exact.
    QImage blank(picture(f).size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    // Changing the period or the method before any completed calculation must not draw.
    f.combo("ComboBox14")->setCurrentIndex(1);
    QCOMPARE(picture(f), blank);
    f.choose("RadioGroup1", 0);
    f.combo("ComboBox14")->setCurrentIndex(2);
    QCOMPARE(picture(f), blank);
    // A reading below the background stops the calculation before the graph.
    f.choose("RadioGroup1", 2);
    f.edit("Edit4")->setText("0.01");
    f.click("Button4");
    // The refused reading raises exactly one message box.
    QCOMPARE(f.desktop.messages.size(), 1);
    QCOMPARE(picture(f), blank);
}

void GraphWindowTest::readout_data() {
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("elapsed");
    QTest::addColumn<QString>("elapsedUnit");

    // The same time texts as the readout unit test, now read from the window fields and the PIC
    // tooltip.
    QTest::newRow("ninth day") << 0 << 9 << "9日目66.7274%"
                               << "9"
                               << "日後";
    QTest::newRow("thirty years") << 1 << 25 << "2年1月目"
                                  << "25"
                                  << "月後";
    QTest::newRow("a thousand years") << 2 << 10 << "28年目"
                                      << "30"
                                      << "年後";
}

void GraphWindowTest::readout() {
    QFETCH(int, period);
    QFETCH(int, x);
    QFETCH(QString, hint);
    QFETCH(QString, elapsed);
    QFETCH(QString, elapsedUnit);
    guitest::MainWindowFixture f;
    calculate(f, 2, "8.0207", NoStayEnd, period);
    movePointer(f, x);
    // The tooltip starts with the time text and ends with the same percent text that Edit42 shows.
    const QString tip = f.find("PIC")->toolTip();
    QVERIFY2(tip.startsWith(hint), qPrintable(tip));
    QVERIFY(tip.endsWith(f.text("Edit42")));
    QCOMPARE(f.text("Edit38"), elapsed);
    QCOMPARE(f.text("Label38"), elapsedUnit);
    QCOMPARE(f.text("Edit40"), QStringLiteral("100"));
    QCOMPARE(f.text("Edit41"), QStringLiteral("0"));
    // Percent and rate are checked only at one year, where x 9 gives the figures of
    // DefaultModelAtTheNinthPixel.
    if (period == 0) {
        QCOMPARE(f.text("Edit42"), QStringLiteral("66.7274%"));
        QCOMPARE(f.text("Edit39"), QStringLiteral("100.087"));
        QCOMPARE(f.combo("ComboBox15")->currentText(), QStringLiteral("nSV/h"));
    }
}

void GraphWindowTest::readoutClearsTheTimeOffTheColumns() {
    guitest::MainWindowFixture f;
    calculate(f, 3, "8.0207", NoStayEnd, 0, "70", "30");
    // Column 1 of a 70/30 mix fills every readout field first.
    movePointer(f, 1);
    const QString share1 = f.text("Edit40");
    const QString share2 = f.text("Edit41");
    // Single-precision heights: the shares come out within a hair of 70 and 30.
    QCOMPARE(share1.size(), 8);
    QCOMPARE(share2.size(), 8);
    QVERIFY2(std::abs(share1.toDouble() - 70) < 1e-4, qPrintable(share1));
    QVERIFY2(std::abs(share2.toDouble() - 30) < 1e-4, qPrintable(share2));
    const QString rate = f.text("Edit39");
    // Moving back to column 1 before each off-column move refills the time texts, so each move is
    // seen to clear them while rate and shares keep their values.
    for (int x : {0, 367}) {
        movePointer(f, 1);
        movePointer(f, x);
        QCOMPARE(f.text("Edit38"), QString());
        QCOMPARE(f.text("Edit42"), QString());
        QCOMPARE(f.text("Edit39"), rate);
        QCOMPARE(f.text("Edit40"), share1);
    }
}

// A no-decay calculation after a readout switches it off. Later moves, even to x 0, which would
// otherwise clear the time, leave the 9 in Edit38.
void GraphWindowTest::readoutOffAfterNoDecay() {
    guitest::MainWindowFixture f;
    calculate(f, 2, "8.0207", NoStayEnd, 0);
    movePointer(f, 9);
    f.choose("RadioGroup1", 0);
    f.click("Button4");
    movePointer(f, 20);
    QCOMPARE(f.text("Edit38"), QStringLiteral("9"));
    movePointer(f, 0);
    QCOMPARE(f.text("Edit38"), QStringLiteral("9"));
}

void GraphWindowTest::backCalculation_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("percent1");
    QTest::addColumn<QString>("percent2");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("dose");

    // A half-life of 8 days, read 16 days back, gives 450 nSv/h and 83.09 μSv.
    QTest::newRow("half-life 8 days") << 2 << "100"
                                      << "0"
                                      << "450"
                                      << "83.09";
    // A mix whose second share is 0 must give the same figures as the one-nuclide method.
    QTest::newRow("one nuclide counts the whole excess") << 3 << "40"
                                                         << "0"
                                                         << "450"
                                                         << "83.09";
    // The excess rate 0.15 - 0.05 uSv/h is a hair below 0.0001 mSv/h, and the text cuts.
    QTest::newRow("no decay") << 0 << "100"
                              << "0"
                              << "150"
                              << "38.39";
}

void GraphWindowTest::backCalculation() {
    QFETCH(int, method);
    QFETCH(QString, percent1);
    QFETCH(QString, percent2);
    QFETCH(QString, rate);
    QFETCH(QString, dose);
    guitest::MainWindowFixture f;
    // The half-life is 8 here, not the 8.0207 of the drawing tests, and the back day is 16 days
    // before the first point; Edit45 reads 19.20 in every row.
    calculate(f, method, "8", NoStayEnd, 0, percent1, percent2);
    backCalculate(f, 16);
    QVERIFY2(f.desktop.errors.isEmpty(), qPrintable(f.desktop.errors.join('\n')));
    QCOMPARE(f.text("Edit44"), rate);
    QCOMPARE(f.combo("ComboBox16")->currentText(), QStringLiteral("nSV/h"));
    QCOMPARE(f.text("Edit46"), dose);
    QCOMPARE(f.combo("ComboBox17")->currentText(), QStringLiteral("μSV"));
    QCOMPARE(f.text("Edit45"), QStringLiteral("19.20"));
}

void GraphWindowTest::backCalculationFaultWritesNothing() {
    guitest::MainWindowFixture f;
    calculate(f, 2, "8", NoStayEnd, 0);
    backCalculate(f, 16);
    // A zero half-life makes the next back-calculation fault.
    f.edit("Edit6")->setText("0");
    backCalculate(f, 20);
    // One error is raised, and the fields keep the earlier 450 and 83.09.
    QCOMPARE(f.desktop.errors.size(), 1);
    QCOMPARE(f.text("Edit44"), QStringLiteral("450"));
    QCOMPARE(f.text("Edit46"), QStringLiteral("83.09"));
}

// The back-calculation reads the two share fields into the model for good: the next drawing and
// readout show those shares, as if the calculation had been made with them.
void GraphWindowTest::backCalculationSharesLastIntoTheGraph() {
    guitest::MainWindowFixture rewritten;
    calculate(rewritten, 3, "8.0207", NoStayEnd, 0, "70", "30");
    // Typing a first share fills its complement into the second field.
    rewritten.type("Edit34", "40");
    QCOMPARE(rewritten.text("Edit35"), QStringLiteral("60"));
    backCalculate(rewritten, 16);
    // Switching to thirty years redraws from the model the back-calculation left, to compare with
    // a calculation made directly with 40/60 at that period.
    rewritten.combo("ComboBox14")->setCurrentIndex(1);
    movePointer(rewritten, 50);

    guitest::MainWindowFixture calculated;
    calculate(calculated, 3, "8.0207", NoStayEnd, 1, "40", "60");
    movePointer(calculated, 50);

    QCOMPARE(rewritten.text("Edit40"), calculated.text("Edit40"));
    QCOMPARE(rewritten.text("Edit41"), calculated.text("Edit41"));
    QCOMPARE(rewritten.text("Edit39"), calculated.text("Edit39"));
    QCOMPARE(picture(rewritten), picture(calculated));
}

QLabel* GraphWindowTest::hintWindow(const guitest::MainWindowFixture& f) {
    // Null when PIC has no child label of that name.
    return f.find("PIC")->findChild<QLabel*>(QStringLiteral("PICHint"));
}

void GraphWindowTest::hintWindowFollowsThePointer() {
    guitest::MainWindowFixture f;
    calculate(f, 2, "8.0207", NoStayEnd, 0);
    QWidget* pic = f.find("PIC");
    movePointer(f, 9);
    QLabel* hint = hintWindow(f);
    QVERIFY(hint != nullptr);
    QVERIFY(hint->isVisible());
    QVERIFY(hint->isWindow());
    // The hint window is a top-level label carrying the tooltip's text, wide enough to show it
    // whole.
    QCOMPARE(hint->text(), pic->toolTip());
    QVERIFY(hint->fontMetrics().horizontalAdvance(hint->text()) <= hint->contentsRect().width());
    const QPoint firstPlace = hint->pos();
    const QSize size = hint->size();
    // It sits at the pointer's global position shifted by (2, 16).
    QCOMPARE(firstPlace, pic->mapToGlobal(QPoint(9, 40)) + QPoint(2, 16));
    // The window was sized once: a move changes only its text and place.
    movePointer(f, 60);
    QCOMPARE(hint->text(), pic->toolTip());
    QVERIFY(hint->text().startsWith(QStringLiteral("60日目")));
    QCOMPARE(hint->size(), size);
    // Moving from x 9 to x 60 shifts it 51 pixels right, with no change in y or size.
    QCOMPARE(hint->pos(), firstPlace + QPoint(51, 0));
    // The readout's own window stands in for QToolTip, which stays hidden.
    QVERIFY(!QToolTip::isVisible());
    // Leaving the graph takes the hint away.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(pic, &leave);
    QVERIFY(!hint->isVisible());
}

void GraphWindowTest::hintWindowStaysHiddenWithoutReadout() {
    guitest::MainWindowFixture f;
    calculate(f, 2, "8.0207", NoStayEnd, 0);
    movePointer(f, 9);
    QVERIFY(hintWindow(f)->isVisible());
    // A constant rate switches the readout off, and its hint with it.
    f.choose("RadioGroup1", 0);
    f.click("Button4");
    QVERIFY(!hintWindow(f)->isVisible());
    movePointer(f, 20);
    QVERIFY(!hintWindow(f)->isVisible());
}

// A model of extreme rates (a calculation that faulted after its checks) gives no figures: the
// readout shows none, and no empty hint window stays behind.
void GraphWindowTest::hintWindowHiddenWhereTheFiguresAreNotFinite() {
    guitest::MainWindowFixture f;
    calculate(f, 2, "8.0207", NoStayEnd, 0);
    movePointer(f, 9);
    QVERIFY(hintWindow(f)->isVisible());
    // Switching to no decay with a reading of -1e308 mSv/h leaves a model whose figures are not
    // finite.
    f.choose("RadioGroup1", 0);
    f.combo("ComboBox2")->setCurrentIndex(0); // mSV/h
    f.type("Edit4", QStringLiteral("-1e308"));
    f.click("Button4");
    // The messages of that calculation are cleared, so the checks below see only new ones.
    f.desktop.clear();
    movePointer(f, 10);
    // The tooltip is empty and the hint window hidden.
    QCOMPARE(f.find("PIC")->toolTip(), QString());
    QVERIFY(!hintWindow(f)->isVisible());
}

void GraphWindowTest::refusedReadingLeavesTheGraphAndItsReadout_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("reading");
    // Two readings below the background, one extreme and one just under, and a pair of two-point
    // readings that do not fall; each is refused with one message.
    QTest::newRow("extreme reading below the background") << 2 << "-1e308";
    QTest::newRow("reading just below the background") << 2 << "0.00004";
    QTest::newRow("two-point readings that do not fall") << 1 << "0.0001";
}

// The graph redrawn by the period list, the readout and the back-calculation read the model of
// the last calculation that got past its input checks, never a refused reading.
void GraphWindowTest::refusedReadingLeavesTheGraphAndItsReadout() {
    QFETCH(int, method);
    QFETCH(QString, reading);
    guitest::MainWindowFixture f;
    calculate(f, 2, "8.0207", NoStayEnd, 0);
    const QImage drawn = picture(f);
    movePointer(f, 9);
    const QString percent = f.text("Edit42");
    const QString rate = f.text("Edit39");
    // The model of the accepted calculation is kept to show that the refused one leaves it
    // unchanged.
    const calc::ExposureModel model = f.form.state().ExposureModel;

    f.choose("RadioGroup1", method);
    f.combo("ComboBox2")->setCurrentIndex(0); // mSV/h
    f.type("Edit4", reading);
    f.click("Button4");
    QCOMPARE(f.desktop.messages.size(), 1);
    QVERIFY(f.form.state().ExposureModel == model);
    f.choose("RadioGroup1", 2);
    // Switching the period away and back forces a redraw, which must reproduce the earlier picture
    // from the kept model.
    f.combo("ComboBox14")->setCurrentIndex(1);
    f.combo("ComboBox14")->setCurrentIndex(0);
    QCOMPARE(picture(f), drawn);
    movePointer(f, 9);
    QCOMPARE(f.text("Edit42"), percent);
    QCOMPARE(f.text("Edit39"), rate);
    QVERIFY2(f.desktop.errors.isEmpty(), qPrintable(f.desktop.errors.join('\n')));
}

// A calculation that faults after its checks leaves an extreme reading in the model while the
// picture stays from before; moving over it shows no figures and opens no box.
void GraphWindowTest::pointerMovesNeverOpenABox() {
    guitest::MainWindowFixture f;
    calculate(f, 2, "8.0207", NoStayEnd, 0);
    f.choose("RadioGroup1", 0);
    f.combo("ComboBox2")->setCurrentIndex(0); // mSV/h
    f.type("Edit4", QStringLiteral("-1e308"));
    f.click("Button4");
    QCOMPARE(f.desktop.errors.size(), 1); // the doses overflow
    f.desktop.clear();
    // Every x from 0 to CanvasWidth, both ends included, is crossed without any error box.
    for (int x = 0; x <= graph::CanvasWidth; ++x) {
        movePointer(f, x);
    }
    QVERIFY2(f.desktop.errors.isEmpty(), qPrintable(f.desktop.errors.join('\n')));
    movePointer(f, 9);
    // At x 9 the time and percent stay empty, and so does the tooltip.
    QCOMPARE(f.text("Edit38"), QString());
    QCOMPARE(f.text("Edit42"), QString());
    QCOMPARE(f.find("PIC")->toolTip(), QString());
    QVERIFY(f.desktop.errors.isEmpty());
}

// QTEST_MAIN supplies main and the application object for the test class, and the moc include
// builds its meta-object.
QTEST_MAIN(GraphWindowTest)
#include "tst_graph_window.moc"
