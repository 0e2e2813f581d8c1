#include "figures/cell_pixels.h"

#include <algorithm>

#include "base/fatal.h"
#include "base/numbers.h"
#include "engine/surfaces.h"

namespace trig {
namespace {

int PixelOfPart(CellPart part, double start, int size) {
  switch (part) {
    case CellPart::Centre:
      return Nearest(start + size / 2.0);
    case CellPart::Start:
      return Nearest(start);
    case CellPart::End:
      return Nearest(start + size);
  }
  Stop("no such part of a cell");
}

int GraphPixel(double exact) { return Int(std::max(exact, 0.0)) + 1; }

}  // namespace

Position CellCorner(Cell cell) {
  return {(cell.col - 1) * gColWidth + gLeftOffset, (cell.row - 2) * gRowHeight + gTopOffset};
}

Position CellMiddle(Cell cell) {
  return Shifted(CellCorner(cell), gColWidth / 2.0f, gRowHeight / 2.0f);
}

Position Shifted(Position at, float right, float down) { return {at.x + right, at.y + down}; }

Point NearestPixel(Position at) { return {Nearest(at.x), Nearest(at.y)}; }

int RowToPixel(CellPart part, int row) {
  return PixelOfPart(part, CellCorner({.row = row}).y, gRowHeight);
}

int ColumnToPixel(CellPart part, int col) {
  return PixelOfPart(part, CellCorner({.col = col}).x, gColWidth);
}

int CellCenterX(float col) { return Int(CellMiddle({.col = col}).x); }
int CellCenterY(float row) { return Int(CellMiddle({.row = row}).y + kRowBandOffset); }

int GraphX(double u) { return GraphPixel(u * (gColWidth / 7.0) + gLeftOffset); }
int GraphY(double v) { return GraphPixel(v * (gRowHeight / 8.0) - gRowHeight + gTopOffset); }

}  // namespace trig
