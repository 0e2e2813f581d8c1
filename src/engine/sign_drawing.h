#pragma once

#include "base/signs.h"

namespace trig {

class TextSurface;

// The lesson window draws 39 signs. Each other style is that set with a few differences.
enum class SignStyle {
  Lesson,
  Wiper,
  Answer,
  Graph,
  Utility,
  Scaled,  // four signs only, in font sizes 10, 12 and 15
};

bool IsDrawnSign(Sign sign, SignStyle style);

// Draws in the cell at the surface's cursor, which does not move. Except in the scaled style, a
// sign of the Symbol font's codes (pi, for one) leaves the surface in its default font and colour.
void DrawSign(TextSurface& surface, Sign sign);

}  // namespace trig
