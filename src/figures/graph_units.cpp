#include "figures/graph_units.h"

#include "figures/cell_pixels.h"
#include "figures/strokes.h"

namespace trig {

void GraphLine(Position from, Position to) {
  DrawStroke({GraphX(from.x), GraphY(from.y)}, {GraphX(to.x), GraphY(to.y)}, LessonPen());
}

}  // namespace trig
