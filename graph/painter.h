#pragma once
// Paints a composed picture into the graph's bitmap, without antialiasing: the pixels are part
// of the behaviour.
#include "graph/picture.h"

class QImage;

namespace graph {

void paintPicture(QImage& bitmap, const Picture& picture);

} // namespace graph
