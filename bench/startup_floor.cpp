// The floor for any Qt Widgets program here: one window with one label, ended right after its
// first paint. The label is Japanese because any program that shows Japanese must load a font
// that has it.
#include "bench/first_paint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    QLabel label(QStringLiteral("線量計算"), &window);
    bench::quitAfterFirstPaint(window);
    window.show();
    return QApplication::exec();
}
