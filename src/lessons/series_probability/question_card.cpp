#include "lessons/series_probability/question_card.h"

#include "lessons/frame/script.h"

namespace trig {

void StateWordProblem(std::string_view text, int margin, double lastRow) {
  qvDrawBoxFilled({4, margin}, {lastRow, gRightMarginCol - margin}, kLightYellow);
  Locate(4.6, margin + 1);
  constexpr int kClearance = 8;  // pixels; without it a full line touches the edge of the card
  const int textMargin = (margin + 1) * gColWidth;
  PictureWordWrap(pnlLesson(), text,
                  {.leftMargin = textMargin,
                   .rightMargin = textMargin + kClearance,
                   .lineHeight = 28,
                   .font = {.face = Typeface::Verdana, .size = 16, .bold = true}});
}

}  // namespace trig
