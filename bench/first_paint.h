#pragma once
// Ends a start-up run right after the first paint of a window: prints the wall-clock time of
// that moment, then leaves the event loop. bench/startup.sh subtracts the moment it launched
// the process.
class QWidget;

namespace bench {

// Watches `window`; once its first paint (children included) is done, prints
// "first-paint-us <microseconds since the epoch>" on stdout and quits the application.
void quitAfterFirstPaint(QWidget& window);

} // namespace bench
