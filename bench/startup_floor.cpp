// The floor for any Qt Widgets program here: one window with one label, ended right after its
// first paint. The window has the main window's client size, 855 x 548 pixels: filling and
// keeping a backing store of that size is the cost of the window the design asks for, not of
// what Halvenor puts in it. The label is Japanese because any program that shows Japanese must
// load a font that has it.
#include "bench/first_paint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(855, 548);
    QLabel label(QStringLiteral("線量計算"), &window);
    bench::quitAfterFirstPaint(window);
    window.show();
    return QApplication::exec();
}
