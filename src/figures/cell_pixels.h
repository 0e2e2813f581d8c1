#pragma once

#include "base/geometry.h"

// Where cells and graph units lie in the lesson window, in pixels.
namespace trig {

// Exact, in single precision. Drawing rounds them with NearestPixel.
Position CellCorner(Cell cell);  // top left
Position CellMiddle(Cell cell);

Position Shifted(Position at, float right, float down);
Point NearestPixel(Position at);

enum class CellPart {
  Centre,
  Start,  // the top or left edge
  End,    // the start of the next row or column
};

int RowToPixel(CellPart part, int row);
int ColumnToPixel(CellPart part, int col);

// The middle of a cell's ink, which is four pixels below the middle of the cell. Rounded down.
int CellCenterX(float col);
int CellCenterY(float row);

// Graph units are 7 to a column and 8 to a row, from the corner of cell (1, 1), y downward.
// Neither result is less than 1.
int GraphX(double u);
int GraphY(double v);

}  // namespace trig
