#pragma once

#include "platform/canvas.h"

// What the figures are made of, in pixels of the lesson window. None of it changes a setting.
namespace trig {

// The window's own colour and draw width.
Pen LessonPen();

void DrawStroke(Position from, Position to, Pen pen);
// Both corners belong to it, and a wide pen enlarges it.
void DrawSolidBox(Point corner, Point opposite, Pen pen);
void DrawDisc(Position centre, double radius, Pen pen);

}  // namespace trig
