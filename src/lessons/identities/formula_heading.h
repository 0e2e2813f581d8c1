#pragma once

#include <string_view>

#include "base/text.h"
#include "panels/comment_boxes.h"

namespace trig {

// The white label at the top of a panel of formulas.
inline void ShowFormulaHeading(Cell at, std::string_view title) {
  picCommentBoxWithNiceHeadingPrepare(
      1, Text("  ", title, "  "), at,
      {.style = {.font = {.face = Typeface::Arial, .size = 14, .bold = true}}, .yOffset = 3});
  picCommentBoxWithNiceHeadingShow(1);
}

}  // namespace trig
