#pragma once
// The program's start-up, shared by the program and by the start-up benchmark so that the
// benchmark measures exactly what a user waits for.
#include <functional>

class QWidget;

namespace startup {

// Qt's own texts in Japanese, the main window, then the date dialog and the half-life list, the
// main window shown centred, then the event loop until the main window closes. `beforeShow` sees
// the main window just before it is shown; the program itself passes none. Returns the exit code.
int runProgram(int& argc, char** argv, const std::function<void(QWidget&)>& beforeShow = {});

} // namespace startup
