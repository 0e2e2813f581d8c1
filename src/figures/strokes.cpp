#include "figures/strokes.h"

#include "figures/cell_pixels.h"
#include "forms/surfaces.h"

namespace trig {

Pen LessonPen() { return {pnlLesson().foreColor, pnlLesson().drawWidth}; }

void DrawStroke(Position from, Position to, Pen pen) {
  pnlLesson().canvas().DrawLine(NearestPixel(from), NearestPixel(to), pen);
}

void DrawSolidBox(Point corner, Point opposite, Pen pen) {
  pnlLesson().canvas().DrawRect(Rect::Spanning(corner, opposite), pen, pen.color);
}

void DrawDisc(Position centre, double radius, Pen pen) {
  pnlLesson().canvas().DrawCircle(NearestPixel(centre), radius, pen, pen.color);
}

}  // namespace trig
