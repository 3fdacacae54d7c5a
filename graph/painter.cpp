#include "graph/painter.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <array>

namespace graph {
namespace {

// The colours match the legend labels beside the graph.
const QColor Frame(0, 0, 0);
const QColor ExtinctionMark(128, 128, 0);
const QColor Total(255, 0, 0);
const QColor Nuclide1(128, 0, 128);
const QColor Nuclide2(0, 0, 128);
const QColor Background(0, 128, 0);

// Lines leave out their last point, as line drawing on the desktop canvas does, and a wide line
// spreads to the row above its own.
void usePen(QPainter& painter, const QColor& colour, int width) {
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
}

void paintFrame(QPainter& painter) {
    painter.fillRect(0, 0, CanvasWidth, CanvasHeight, Qt::white);
    usePen(painter, Frame, 1);
    painter.drawRect(0, 0, CanvasWidth - 1, CanvasHeight - 1);
}

void paintColumnLine(QPainter& painter, const std::array<int, CanvasWidth>& rows) {
    QPolygon line(CanvasWidth);
    for (int i = 0; i < CanvasWidth; ++i) {
        line.setPoint(i, i, rows[static_cast<std::size_t>(i)]);
    }
    painter.drawPolyline(line);
}

void paintConstantRate(QPainter& painter, const ConstantRateLines& lines, int backgroundRow) {
    // The top line stands for every column up to and including its last one.
    painter.drawLine(0, TopRow, lines.topLastColumn + 1, TopRow);
    if (lines.bottomFirstColumn) {
        painter.drawLine(*lines.bottomFirstColumn, backgroundRow, CanvasWidth, backgroundRow);
    }
}

void paintDecay(QPainter& painter, const DecayLines& lines) {
    paintColumnLine(painter, lines.totalRows);
    usePen(painter, Nuclide1, 1);
    paintColumnLine(painter, lines.nuclide1Rows);
    usePen(painter, Nuclide2, 1);
    paintColumnLine(painter, lines.nuclide2Rows);
}

} // namespace

void paintPicture(QImage& bitmap, const Picture& picture) {
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    drawPicture(painter, picture);
}

void drawPicture(QPainter& painter, const Picture& picture) {
    paintFrame(painter);
    if (picture.extinctionColumn) {
        usePen(painter, ExtinctionMark, 1);
        painter.drawLine(*picture.extinctionColumn, 0, *picture.extinctionColumn, CanvasHeight);
    }
    usePen(painter, Total, 2);
    if (picture.constantRate) {
        paintConstantRate(painter, picture.constant, picture.backgroundRow);
    } else {
        paintDecay(painter, picture.decay);
    }
    usePen(painter, Background, 1);
    painter.drawLine(0, picture.backgroundRow, CanvasWidth - 1, picture.backgroundRow);
}

} // namespace graph
