#include "figures/arrows.h"

#include <initializer_list>

#include "base/fatal.h"
#include "engine/lesson_text.h"
#include "figures/angle_figures.h"
#include "figures/cell_pixels.h"
#include "figures/shapes.h"
#include "figures/strokes.h"

namespace trig {
namespace {

void DrawPrintedArrow(Cell head, Direction direction, Color color, float length) {
  const int forward = StepOf(direction).x;
  pnlLesson().foreColor = color;
  Locate(head.row - 0.09, head.col - forward * 0.05);
  qvPrints(direction == Direction::Right ? ">" : "<");
  const float neck = head.col - forward * 0.35f;
  const float tail = head.col - forward * (0.7f + (length - 2));
  // The shaft's columns go from left to right, even where a short arrow's ends have crossed.
  const auto [left, right] = forward > 0 ? std::pair(tail, neck) : std::pair(neck, tail);
  qvDrawHorizLineWithColor(head.row, left, right, 3, color);
  pnlLesson().foreColor = kWhite;
}

// The ends of the strokes are in rows and columns from the head.
void DrawLineArrow(Cell head, std::initializer_list<Cell> ends, int thickness, Color color) {
  for (const Cell end : ends) {
    DrawCellLine(head, {head.row + end.row, head.col + end.col}, thickness, color);
  }
}

Direction DirectionOf(Cell from, Cell to) {
  Require((from.row == to.row) != (from.col == to.col), "a segment is horizontal or vertical");
  if (from.row == to.row) return to.col > from.col ? Direction::Right : Direction::Left;
  return to.row > from.row ? Direction::Down : Direction::Up;
}

Point Advanced(Point at, Direction direction, int pixels) {
  return at + Point{StepOf(direction).x * pixels, StepOf(direction).y * pixels};
}

Direction Across(Direction direction) {
  return IsVertical(direction) ? Direction::Right : Direction::Down;
}

// Returns the middle of the head's base.
Point DrawArrowhead(Point tip, Direction pointing, Color color) {
  constexpr int kHalfWidth = 8;
  const Point base = Advanced(tip, Opposite(pointing), IsVertical(pointing) ? gRowHeight - 1 : 23);
  const Point corners[] = {tip, Advanced(base, Across(pointing), -kHalfWidth),
                           Advanced(base, Across(pointing), kHalfWidth)};
  pnlLesson().canvas().DrawPolygon(corners, {color}, color);
  return base;
}

void DrawConnector(const std::vector<Cell>& path, Color color, Heads heads) {
  const auto pixel = [](Cell cell) { return Point{CellCenterX(cell.col), CellCenterY(cell.row)}; };
  for (size_t i = 1; i < path.size(); ++i) {
    const Direction direction = DirectionOf(path[i - 1], path[i]);
    Point start = pixel(path[i - 1]);
    Point end = pixel(path[i]);
    if (i == 1 && (heads == Heads::AtStart || heads == Heads::Both)) {
      start = DrawArrowhead(start, Opposite(direction), color);
    }
    if (i + 1 == path.size() && (heads == Heads::AtEnd || heads == Heads::Both)) {
      end = DrawArrowhead(end, direction, color);
    }
    DrawSolidBox(Advanced(start, Across(direction), -1), Advanced(end, Across(direction), 1),
                 {color, pnlLesson().drawWidth});
  }
}

}  // namespace

void qvDrawArrowPointingRightWithColor(Cell head, Color color, float length) {
  DrawPrintedArrow(head, Direction::Right, color, length);
}

void qvDrawArrowPointingLeftWithColor(Cell head, Color color, float length) {
  DrawPrintedArrow(head, Direction::Left, color, length);
}

void DrawLineArrowUp(Cell head, float length, int thickness, Color color) {
  DrawLineArrow(head, {{length, 0}, {0.5, -0.4}, {0.5, 0.4}}, thickness, color);
}

void DrawLineArrowLeft(Cell head, float length, int thickness, Color color) {
  DrawLineArrow(head, {{0, length}, {-0.26, 0.78}, {0.26, 0.78}}, thickness, color);
}

void DrawLineArrowRight(Cell head, float length, int thickness, Color color) {
  DrawLineArrow(head, {{0, -length}, {-0.26, -0.78}, {0.26, -0.78}}, thickness, color);
}

void qvDrawArrow1Segment(Cell from, Cell to, Color color, Heads heads) {
  DrawConnector({from, to}, color, heads);
}

void qvDrawArrow2Segment(Cell from, Cell to, FirstSegment first, Color color, Heads heads) {
  const Cell corner =
      first == FirstSegment::Vertical ? Cell{to.row, from.col} : Cell{from.row, to.col};
  DrawConnector({from, corner, to}, color, heads);
}

void qvDrawArrow3Segment(Cell from, Cell corner1, Cell corner2, Cell to, Color color, Heads heads) {
  DrawConnector({from, corner1, corner2, to}, color, heads);
}

}  // namespace trig
