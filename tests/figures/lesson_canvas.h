#pragma once

#include <gmock/gmock.h>

#include "engine/lesson_text.h"
#include "support/printing.h"

namespace trig {

// A blank lesson window on the virtual clock.
class LessonCanvasTest : public testing::Test {
 protected:
  LessonCanvasTest() { Clear(); }

  static void Clear() {
    pnlLesson().ResetDrawingState();
    RestorePelkoFont();
    pnlLesson().Cls();
  }

  static Canvas& canvas() { return pnlLesson().canvas(); }
  static Color At(int x, int y) { return canvas().Pixel({x, y}); }

  // From the first pixel to the last.
  static Rect Span(int x1, int y1, int x2, int y2) { return Rect::Spanning({x1, y1}, {x2, y2}); }

  // The smallest rectangle that holds all that is drawn; empty on a blank box.
  static Rect Ink(const PictureBox& box = pnlLesson()) { return InkBounds(box); }

  VirtualHost host;
};

}  // namespace trig
