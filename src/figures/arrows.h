#pragma once

#include "base/color.h"
#include "base/geometry.h"

// Arrows in the lesson window.
namespace trig {

// A ">" or "<" printed in the cell, with a shaft that makes it `length` columns long. The cursor
// ends after the head, and the text colour is white afterwards.
void qvDrawArrowPointingRightWithColor(Cell head, Color color, float length = 2);
void qvDrawArrowPointingLeftWithColor(Cell head, Color color, float length = 2);

// Open arrows of three strokes, with the tip in the middle of the cell. The length is rows for the
// first and columns for the others.
void DrawLineArrowUp(Cell head, float length, int thickness, Color color);
void DrawLineArrowLeft(Cell head, float length, int thickness, Color color);
void DrawLineArrowRight(Cell head, float length, int thickness, Color color);

enum class Heads { None, AtStart, AtEnd, Both };
enum class FirstSegment { Horizontal, Vertical };

// Connectors: solid bars with solid heads. A segment that is slanted or has no length stops the
// program.
void qvDrawArrow1Segment(Cell from, Cell to, Color color, Heads heads = Heads::AtEnd);
void qvDrawArrow2Segment(Cell from, Cell to, FirstSegment first, Color color,
                         Heads heads = Heads::AtEnd);
void qvDrawArrow3Segment(Cell from, Cell corner1, Cell corner2, Cell to, Color color,
                         Heads heads = Heads::AtEnd);

}  // namespace trig
