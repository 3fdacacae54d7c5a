#pragma once
// Paints a composed picture into the graph's bitmap, without antialiasing: the pixels are part
// of the behaviour. The bitmap's device pixel ratio sets the density: at 1 every pixel is as the
// designed pens give it; at a higher ratio the lines are drawn at that resolution, at the same
// logical places.
#include "graph/picture.h"

class QImage;

namespace graph {

void paintPicture(QImage& bitmap, const Picture& picture);

} // namespace graph
