#include "figures/shapes.h"

#include <utility>

#include "base/fatal.h"
#include "base/numbers.h"
#include "engine/lesson_text.h"
#include "figures/cell_pixels.h"
#include "figures/strokes.h"

namespace trig {
namespace {

// How a surface measures a box of cells.
struct BoxGrid {
  Point origin;  // of column 1 in the first row
  int firstRow = 1;
  int lastPixel = gColWidth - 1;  // of the box, from the left edge of its last column
  int bandOffset = kRowBandOffset;
};

constexpr BoxGrid kLessonGrid{.origin = {gLeftOffset, gTopOffset}, .firstRow = 2};
constexpr BoxGrid kWiperGrid{.origin = {gLeftOffset, gTopOffset}};
constexpr BoxGrid kCommentBoxGrid{.origin = {4, 2}, .lastPixel = 11, .bandOffset = 0};

const BoxGrid& GridOf(TextTargetIndex target) {
  return target > 0 ? kCommentBoxGrid : target == kLessonTarget ? kLessonGrid : kWiperGrid;
}

TextTargetIndex TakeDrawTarget() { return std::exchange(gDrawTarget, kLessonTarget); }

Rect BoxOf(Cell first, Cell last, const BoxGrid& grid = kLessonGrid, int drop = 0) {
  const auto pixel = [&](Cell cell, int right, int down) {
    return NearestPixel({(cell.col - 1) * gColWidth + grid.origin.x + right,
                         (cell.row - grid.firstRow) * gRowHeight + grid.origin.y + drop + down});
  };
  return Rect::Spanning(pixel(first, 0, 0), pixel(last, grid.lastPixel, gRowHeight - 1));
}

Rect Inset(Rect rect, int pixels) {
  return {rect.x + pixels, rect.y + pixels, rect.width - 2 * pixels, rect.height - 2 * pixels};
}

void DrawBevelEdge(Rect rect, Color shade, Color light) {
  Canvas& canvas = pnlLesson().canvas();
  canvas.DrawRect(rect, {light});
  canvas.FillRect({rect.x, rect.y, rect.width - 1, 1}, shade);
  canvas.FillRect({rect.x, rect.y, 1, rect.height - 1}, shade);
}

void DrawRoundBox(Rect rect, int cornerSize, Pen pen, Fill fill) {
  pnlLesson().canvas().DrawRoundRect(rect, cornerSize, pen, fill);
  RestoreColor();
  pnlLesson().drawWidth = 1;
}

}  // namespace

void qvDrawHorizLine(float row, float col1, float col2, int thickness) {
  LessonText().DrawBar(row, col1, col2, thickness);
}

void qvDrawHorizLineWithColor(float row, float col1, float col2, int thickness, Color color) {
  // In a comment box, lines are measured from the very corner.
  static constexpr SurfaceTraits kNoMargins;
  const TextTargetIndex target = TakeDrawTarget();
  const TextSurface& text = target == kLessonTarget ? LessonText() : WiperText();
  TextSurface surface = target > 0 ? TextSurface(picCommentBox(target), kNoMargins) : text;
  surface.DrawBar(row, col1, col2, thickness, color);
}

void qvDrawVertLine(float col, float row1, float row2, int thickness) {
  qvDrawVertLineWithColor(col, row1, row2, thickness, pnlLesson().foreColor);
}

void qvDrawVertLineWithColor(float col, float row1, float row2, int thickness, Color color) {
  const Point top = NearestPixel(Shifted(CellCorner({row1, col}), gColWidth / 2, 0));
  const int bottom = Nearest(CellCorner({row2, col}).y + (gRowHeight - 4));
  DrawSolidBox(top, {top.x + thickness - 1, bottom}, {color});
}

void qvDrawDiagonalLineWithColor(Cell from, Cell to, int thickness, Color color) {
  DrawStroke(CellMiddle(from), CellMiddle(to), {color, thickness});
}

void qvDrawBox(Cell first, Cell last, Color color, int thickness) {
  const TextTargetIndex target = TakeDrawTarget();
  Canvas& canvas = TargetText(target).box.canvas();
  const Rect outer = BoxOf(first, last, GridOf(target));
  for (int i = 0; i < thickness; ++i) canvas.DrawRect(Inset(outer, i), {color});
}

Rect BoxPixels(Cell first, Cell last) { return BoxOf(first, last); }

void qvDrawBoxFilled(Cell first, Cell last, Color color) {
  const TextTargetIndex target = TakeDrawTarget();
  const BoxGrid& grid = GridOf(target);
  TargetText(target).box.canvas().FillRect(BoxOf(first, last, grid, grid.bandOffset), color);
}

void qvDrawBevelBox(Cell first, Cell last, Color color) {
  const Rect outer = BoxOf(first, last);
  pnlLesson().canvas().FillRect(outer, color);
  DrawBevelEdge(outer, {132, 132, 132}, kWhite);
  DrawBevelEdge(Inset(outer, 1), kBlack, {198, 198, 198});
}

void qvDrawBoxInverse(Cell first, Cell last) {
  Rect band = BoxOf(first, last, kLessonGrid, kRowBandOffset);
  ++band.width;
  pnlLesson().canvas().InvertRect(band, kBlue);
}

void qvDrawRoundRect(Cell first, Cell last, int drawWidth, Color border) {
  DrawRoundBox(BoxOf(first, last), 15, {border, drawWidth}, pnlLesson().fill);
}

void qvDrawRoundRectFilled(Cell first, Cell last, int drawWidth, Color border, Color fill,
                           int cornerSize) {
  DrawRoundBox(BoxOf(first, last), cornerSize, {border, drawWidth}, fill);
}

void qvDrawPoly(const std::vector<Cell>& corners, Color color) {
  Require(corners.size() >= 3, "a polygon has at least three corners");
  std::vector<Point> pixels;
  for (const Cell corner : corners) {
    pixels.push_back({ColumnToPixel(CellPart::Centre, Nearest(corner.col)),
                      RowToPixel(CellPart::Centre, Nearest(corner.row))});
  }
  pnlLesson().canvas().DrawPolygon(pixels, {color, pnlLesson().drawWidth});
}

void Bracket(Cell left, float width, int thickness, Direction pointing) {
  constexpr int kTick = 3;
  constexpr int kPoint = 4;  // its height, and half its width
  if (thickness == 4) pnlLesson().drawWidth = 3;
  const Pen pen = LessonPen();
  pnlLesson().drawWidth = 1;

  const Rect span = BoxOf(left, {left.row, left.col + width - 1}, kLessonGrid, kRowBandOffset);
  const int x1 = span.x;
  const int x2 = span.x + span.width - 1;
  const int middle = Int(CellCorner({.col = left.col + width / 2}).x);
  const int extra = thickness - 1;
  const auto at = [&](int x, int depth) {
    return Point{x, pointing == Direction::Down ? span.y + depth : span.y - depth};
  };

  DrawSolidBox(at(x1, 0), at(x1 + extra, kTick), pen);
  DrawSolidBox(at(x2 - extra, 0), at(x2, kTick), pen);
  DrawSolidBox(at(x1, kTick), at(middle - kPoint, kTick + extra), pen);
  DrawSolidBox(at(middle + kPoint, kTick), at(x2, kTick + extra), pen);
  for (int offset = -kPoint; offset <= kPoint; ++offset) {
    const int depth = kTick + kPoint - std::abs(offset);
    DrawSolidBox(at(middle + offset, depth), at(middle + offset, depth + extra), pen);
  }
}

void Bracket2(Cell middle, float height, float width, BracketSide side,
              std::optional<Color> color) {
  const int inward = side == BracketSide::Left ? 1 : -1;
  const float indent = gColWidth * (side == BracketSide::Left ? 0.25f : 0.75f);
  const float reach = (height - 1) / 2;
  const Point top = NearestPixel(Shifted(CellCorner({middle.row - reach, middle.col}), indent, 0));
  const Point bottom =
      NearestPixel(Shifted(CellCorner({middle.row + reach, middle.col}), indent, gRowHeight));

  const Pen pen{color.value_or(pnlLesson().foreColor)};
  const Point stroke{inward * Int(width * gColWidth), 2};
  DrawSolidBox(top, top + stroke, pen);
  DrawSolidBox(top, bottom + Point{2 * inward, 0}, pen);
  DrawSolidBox(bottom, bottom + stroke, pen);
}

}  // namespace trig
