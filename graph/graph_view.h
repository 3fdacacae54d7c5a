#pragma once
// The image control PIC: shows a 367 x 245 bitmap and reports pointer motion (tracking on, so
// no button needs to be held). Drawing happens into the bitmap outside paintEvent.
#include <QImage>
#include <QWidget>

namespace graph {

class GraphView : public QWidget {
    Q_OBJECT
  public:
    explicit GraphView(QWidget* parent = nullptr);

    QImage& bitmap() { return bitmap_; }
    const QImage& bitmap() const { return bitmap_; }
    // Call after drawing into bitmap() so the screen follows.
    void bitmapChanged() { update(); }

    // The hint follows the pointer while the readout is on; while it is off no tooltip shows.
    void setHintShown(bool shown) { hintShown_ = shown; }
    void showHint(const QString& text, const QPoint& at);

  signals:
    void pointerMoved(int x, int y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    QImage bitmap_;
    bool hintShown_ = false;
};

} // namespace graph
