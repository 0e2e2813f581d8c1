#include "figures/flood_fill.h"

#include "base/numbers.h"
#include "figures/cell_pixels.h"
#include "forms/surfaces.h"

namespace trig {

void Paint2(Cell start, Color paint, Color boundary) {
  const Position middle = CellMiddle(start);
  qvPaint({Int(middle.x), Int(middle.y)}, paint, boundary);
}

void qvPaint(Position startPixel, Color paint, Color boundary) {
  pnlLesson().canvas().FloodFill(NearestPixel(startPixel), boundary, paint);
}

}  // namespace trig
