#pragma once

#include "base/geometry.h"

namespace trig {

// A line in the lesson window, in its colour and draw width. Graph units are 7 to a column and 8
// to a row, from the top-left corner of cell (1, 1), with y growing downward.
void GraphLine(Position from, Position to);

}  // namespace trig
