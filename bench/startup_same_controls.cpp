// The floor of a window with Halvenor's controls: the same controls from the same layout table,
// with the same texts and font, in a window of the same size, ended right after its first paint.
// No bindings, no dialogs, no calculation: what Halvenor spends beyond this is its own logic.
#include "app/window_builder.h"
#include "bench/first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    MainControls controls;
    buildMainWindowControls(window, controls);
    window.setFixedSize(855, 548);
    bench::quitAfterFirstPaint(window);
    window.show();
    return QApplication::exec();
}
