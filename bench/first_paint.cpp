#include "bench/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace bench {

namespace {

class FirstPaintWatch : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued: the children are painted and the backing store flushed in the same pass,
            // before the event loop gets to this.
            QMetaObject::invokeMethod(this, &FirstPaintWatch::reportAndQuit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void reportAndQuit() {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch);
        std::printf("first-paint-us %lld\n", static_cast<long long>(micros.count()));
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    bool seen_ = false;
};

} // namespace

void quitAfterFirstPaint(QWidget& window) {
    window.installEventFilter(new FirstPaintWatch(&window));
}

} // namespace bench
