#pragma once

#include "base/color.h"
#include "base/geometry.h"

// Paints the lesson window outward from a start, as far as pixels of the boundary colour.
namespace trig {

void Paint2(Cell start, Color paint, Color boundary);
void qvPaint(Position startPixel, Color paint, Color boundary);

}  // namespace trig
