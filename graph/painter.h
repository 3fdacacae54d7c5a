#pragma once
// Paints a composed picture into the graph's bitmap, without antialiasing: the pixels are part
// of the behaviour. The bitmap's device pixel ratio sets the density: at 1 every pixel is as the
// designed pens give it; at a higher ratio the lines are drawn at that resolution, at the same
// logical places.
#include "graph/picture.h"

#include <QtGlobal>

class QImage;
class QPainter;

namespace graph {

void paintPicture(QImage& bitmap, const Picture& picture);
// The same picture in canvas coordinates on any painter, at the given density of device pixels
// per canvas pixel (the report draws it as vectors, far denser than the screen).
void drawPicture(QPainter& painter, const Picture& picture, qreal devicePixelRatio);

} // namespace graph
