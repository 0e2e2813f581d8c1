#include "figures/symbols.h"

#include <cmath>
#include <iterator>

#include "base/fatal.h"
#include "base/numbers.h"
#include "engine/lesson_text.h"
#include "figures/cell_pixels.h"
#include "figures/strokes.h"

namespace trig {
namespace {

// A ray's ends, in pixels from the corners of their cells.
struct RayLine {
  Point start;
  Point end;
};

// In the order of RayDirection.
constexpr RayLine kRayLines[] = {{{0, 8}, {10, 8}}, {{7, 8}, {10, 8}}, {{5, 11}, {5, 6}},
                                 {{5, 0}, {5, 6}},  {{3, 6}, {8, 11}}, {{6, 7}, {6, 7}},
                                 {{7, 7}, {7, 7}},  {{5, 7}, {5, 7}}};

// The head is drawn, not printed: the signs have arrows for two directions only, and those do not
// lie at the height of these lines.
void DrawThinRay(Position start, Position tip) {
  constexpr double kBarbLength = 7;
  const double heading = std::atan2(tip.y - start.y, tip.x - start.x);
  DrawStroke(start, tip, LessonPen());
  for (const double angle : {heading + Radians(150), heading - Radians(150)}) {
    const Position barb = Shifted(tip, Nearest(kBarbLength * std::cos(angle)),
                                  Nearest(kBarbLength * std::sin(angle)));
    DrawStroke(tip, barb, LessonPen());
  }
}

// It curls up and to the right for a turn of 1, down and to the left for -1.
void DrawHook(Position stemEnd, int turn) {
  Position from = stemEnd;
  for (const Point corner : {Point{1, -2}, Point{4, -2}, Point{5, 0}}) {
    const Position to = Shifted(stemEnd, turn * corner.x, turn * corner.y);
    DrawStroke(from, to, {pnlLesson().foreColor, 3});
    from = to;
  }
}

}  // namespace

void qvIntegralSign(Cell middle, float height) {
  const float overhang = 2 + (height - 1) * 12;
  const Position top = Shifted(CellCorner(middle), gColWidth / 2, -overhang);
  const Position bottom = Shifted(CellCorner(middle), gColWidth / 2, gRowHeight + overhang);
  DrawSolidBox(NearestPixel(top), NearestPixel(Shifted(bottom, 1, 0)), {pnlLesson().foreColor, 2});
  DrawHook(top, 1);
  DrawHook(bottom, -1);
}

void qvDrawRay(RayDirection direction, Cell from, Cell to) {
  const auto index = static_cast<size_t>(direction);
  if (index >= std::size(kRayLines)) return;
  Locate(to.row, to.col + 1);
  if (direction == RayDirection::Right || direction == RayDirection::Left) to.row = from.row;
  if (direction == RayDirection::Up || direction == RayDirection::Down) to.col = from.col;
  const auto [start, end] = kRayLines[index];
  DrawThinRay(Shifted(CellCorner(from), start.x, start.y), Shifted(CellCorner(to), end.x, end.y));
}

void qvDrawRayLabel(Cell name, int width) {
  Locate(name.row - 1, name.col + width);
  // The shaft reaches into the last letter's column, and the head fills the rest of it.
  const Position start = Shifted(CellCorner(name), -3, -4);
  DrawThinRay(start, Shifted(start, width * gColWidth, 0));
}

void qvDrawArcLabel(Cell name, int width) {
  struct Bow {
    int centreDrop;  // below the top of the row
    int radius;
    double startDegrees;
  };
  Require(width == 2 || width == 3, "an arc is named by two or three letters");
  const Bow bow = width == 2 ? Bow{17, 22, 52.2} : Bow{37, 42, 59.4};
  const Position centre = Shifted(CellCorner(name), width * gColWidth / 2, bow.centreDrop);
  pnlLesson().canvas().DrawArc(NearestPixel(centre), bow.radius, Radians(bow.startDegrees),
                               Radians(180 - bow.startDegrees), {pnlLesson().foreColor, 2});
}

void qvDrawBullet(Cell at, Color color, double radius) {
  DrawDisc(Shifted(CellMiddle(at), 0, 2), radius < 1 ? kBulletRadius : radius,
           {color, pnlLesson().drawWidth});
  pnlLesson().fill = {};
}

}  // namespace trig
