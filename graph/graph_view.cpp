#include "graph/graph_view.h"

#include "graph/graph.h"
#include "graph/painter.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

#include <cmath>

namespace graph {
namespace {

// Wider than any hint of the three periods (day, year and month, year) with a percentage up to
// 100: the hint window is sized for it once, so that a pointer move only changes its text and
// place.
constexpr const char* WidestHint = "1096年11月目100.0000%";

// Where a tooltip stands from the pointer on the desktop.
constexpr QPoint HintOffset(2, 16);

} // namespace

GraphView::GraphView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PIC"));
    setFixedSize(CanvasWidth, CanvasHeight);
    setMouseTracking(true);
}

void GraphView::showPicture(const Picture& picture) {
    picture_ = picture;
    canvasCurrent_ = false;
    update();
}

const QImage& GraphView::canvas(qreal devicePixelRatio) {
    if (canvasCurrent_ && canvas_.devicePixelRatio() == devicePixelRatio) {
        return canvas_;
    }
    const QSize size(static_cast<int>(std::ceil(CanvasWidth * devicePixelRatio)),
                     static_cast<int>(std::ceil(CanvasHeight * devicePixelRatio)));
    if (canvas_.size() != size) {
        canvas_ = QImage(size, QImage::Format_RGB32);
        // A fractional ratio leaves part of the last device pixels outside the picture.
        canvas_.fill(Qt::white);
    }
    canvas_.setDevicePixelRatio(devicePixelRatio);
    paintPicture(canvas_, *picture_);
    canvasCurrent_ = true;
    return canvas_;
}

void GraphView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!picture_) {
        painter.fillRect(rect(), Qt::white); // nothing is drawn before the first calculation
        return;
    }
    painter.drawImage(QPoint(0, 0), canvas(devicePixelRatio()));
}

void GraphView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit pointerMoved(p.x(), p.y());
}

void GraphView::setHintShown(bool shown) {
    hintShown_ = shown;
    if (!shown) {
        hideHint();
    }
}

QLabel& GraphView::hintWindow() {
    if (hint_ == nullptr) {
        hint_ = new QLabel(this, Qt::ToolTip);
        hint_->setObjectName(QStringLiteral("PICHint"));
        hint_->setAttribute(Qt::WA_ShowWithoutActivating);
        hint_->setAttribute(Qt::WA_TransparentForMouseEvents);
        hint_->setPalette(QToolTip::palette());
        hint_->setForegroundRole(QPalette::ToolTipText);
        hint_->setBackgroundRole(QPalette::ToolTipBase);
        hint_->setAutoFillBackground(true);
        hint_->setFrameStyle(QFrame::Box | QFrame::Plain);
        hint_->setMargin(1);
        hint_->setText(QString::fromUtf8(WidestHint));
        hint_->resize(hint_->sizeHint());
    }
    return *hint_;
}

void GraphView::showHint(const QString& text, const QPoint& at) {
    setToolTip(text);
    if (!hintShown_ || text.isEmpty()) {
        hideHint();
        return;
    }
    QLabel& hint = hintWindow();
    hint.setText(text);
    if (text.size() > QString::fromUtf8(WidestHint).size()) {
        hint.resize(hint.sizeHint()); // an unusually long percentage
    }
    QPoint place = mapToGlobal(at) + HintOffset;
    if (const QScreen* display = screen()) {
        const QRect room = display->availableGeometry();
        place.setX(std::min(place.x(), room.right() + 1 - hint.width()));
        place.setY(std::min(place.y(), room.bottom() + 1 - hint.height()));
    }
    hint.move(place);
    hint.show();
}

void GraphView::hideHint() {
    if (hint_ != nullptr) {
        hint_->hide();
    }
}

void GraphView::mousePressEvent(QMouseEvent* event) {
    hideHint();
    QWidget::mousePressEvent(event);
}

void GraphView::leaveEvent(QEvent* event) {
    hideHint();
    QWidget::leaveEvent(event);
}

void GraphView::hideEvent(QHideEvent* event) {
    hideHint();
    QWidget::hideEvent(event);
}

// The hint window is the tooltip: Qt's own would show the same text a second time.
bool GraphView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        return true;
    }
    return QWidget::event(event);
}

} // namespace graph
