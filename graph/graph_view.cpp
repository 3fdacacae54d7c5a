#include "graph/graph_view.h"

#include "graph/graph.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace graph {

GraphView::GraphView(QWidget* parent)
    : QWidget(parent), bitmap_(CanvasWidth, CanvasHeight, QImage::Format_RGB32) {
    setObjectName(QStringLiteral("PIC"));
    setFixedSize(CanvasWidth, CanvasHeight);
    setMouseTracking(true);
    bitmap_.fill(Qt::white);
}

void GraphView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, bitmap_);
}

void GraphView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit pointerMoved(p.x(), p.y());
}

void GraphView::showHint(const QString& text, const QPoint& at) {
    setToolTip(text);
    if (hintShown_) {
        QToolTip::showText(mapToGlobal(at), text, this);
    }
}

bool GraphView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && !hintShown_) {
        return true;
    }
    return QWidget::event(event);
}

} // namespace graph
