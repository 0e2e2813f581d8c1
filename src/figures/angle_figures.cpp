#include "figures/angle_figures.h"

#include "base/fatal.h"
#include "engine/lesson_text.h"
#include "figures/cell_pixels.h"
#include "figures/shapes.h"
#include "figures/strokes.h"

namespace trig {
namespace {

struct Arrowhead {
  Barbs barbs;
  Point tip;  // from the end of the ray
};

Arrowhead ArrowheadOf(Cell from, Cell to, Barbs chosen) {
  const int right = to.col > from.col ? 1 : -1;
  const int down = to.row > from.row ? 1 : -1;
  if (from.row == to.row) return {{{-6 * right, -6}, {-6 * right, 6}}, {right, 0}};
  if (from.col == to.col) return {{{-6, -6 * down}, {6, -6 * down}}, {0, down}};
  if (chosen != Barbs{}) return {chosen};
  return {{{-10 * right, -2 * down}, {-2 * right, -10 * down}}};
}

}  // namespace

void DrawCellLine(Cell from, Cell to, int thickness, Color color) {
  qvDrawDiagonalLineWithColor(from, to, thickness, color);
}

void DrawRaySegment(Cell from, Cell to, const RayStyle& style) {
  if (style.startDot) DrawDot(from, style.color, style.dotRadius);
  DrawCellLine(from, to, style.thickness, style.color);
  if (!style.endArrow) return;

  const Position end = CellMiddle(to);
  const auto [barbs, tip] = ArrowheadOf(from, to, style.barbs);
  for (const Point barb : {barbs.first, barbs.second}) {
    DrawStroke(Shifted(end, barb.x, barb.y), Shifted(end, tip.x, tip.y),
               {style.color, style.thickness});
  }
}

void DrawDot(Cell at, Color color, double radius) { DrawDisc(CellMiddle(at), radius, {color}); }

void DrawDotOnLine(Cell from, Cell to, float row, Color color, double radius, float xShift) {
  Require(from.row != to.row, "a horizontal line crosses no row");
  const Position start = CellMiddle(from);
  const Position end = CellMiddle(to);
  const float y = CellMiddle({.row = row}).y;
  const float x = start.x + (end.x - start.x) * (y - start.y) / (end.y - start.y);
  DrawDisc({x + xShift, y}, radius, {color});
}

void qvPrintRayName(std::string_view name, Color color, std::optional<Cell> at) {
  Require(name.size() == 2, "a ray is named by two letters");
  const Cell cell = at.value_or(SaveCursor());
  // Scaled before they are added, so that the arrow has one shape on every row.
  const auto offset = [middle = CellMiddle(cell)](double rows, double cols) {
    return Shifted(middle, cols * gColWidth, rows * gRowHeight);
  };
  const Pen pen{color, 3};
  DrawStroke(offset(-0.6, -0.4), offset(-0.6, 1.25), pen);
  DrawStroke(offset(-0.85, 0.9), offset(-0.6, 1.3), pen);
  DrawStroke(offset(-0.35, 0.9), offset(-0.6, 1.3), pen);

  const Color previous = pnlLesson().foreColor;
  SetColor(color);
  Locate(cell.row, cell.col);
  SetDontEraseBackground();
  qvPrints(name);
  ResetDontEraseBackground();
  SetColor(previous);
}

}  // namespace trig
