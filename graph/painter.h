#pragma once
// Paints a composed picture into the graph's bitmap, without antialiasing: the pixels are part
// of the behaviour.
#include "graph/picture.h"

class QImage;
class QPainter;

namespace graph {

void paintPicture(QImage& bitmap, const Picture& picture);
// The same picture in canvas coordinates on any painter (the report draws it as vectors).
void drawPicture(QPainter& painter, const Picture& picture);

} // namespace graph
