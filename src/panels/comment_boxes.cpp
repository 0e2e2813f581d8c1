#include "panels/comment_boxes.h"

#include <algorithm>

#include "base/fatal.h"
#include "base/numbers.h"
#include "engine/word_wrap.h"

namespace trig {
namespace {

TextMetrics MetricsOf(int fontSize) {
  // Font size, cell width, line height, exponent size.
  constexpr TextMetrics kMetrics[] = {{9, 7, 11, 8},    {10, 8, 12, 8},  {11, 9, 13, 8},
                                      {12, 10, 14, 10}, {13, 10, 15, 8}, {14, 11, 17, 10},
                                      {15, 12, 18, 10}, {20, 16, 25, 14}};
  const auto found = std::ranges::find(kMetrics, fontSize, &TextMetrics::fontSize);
  Require(found != std::end(kMetrics), "no such comment font size");
  return *found;
}

}  // namespace

void picCommentBoxPrepare1(int index, CellBlock block, Color backColor, Color foreColor,
                           const Font& font) {
  PictureBox& box = picCommentBox(index);
  PlacePanel(box, block);
  box.foreColor = foreColor;
  box.font = font;
  box.SetBackColor(backColor);
}

void picCommentBoxPrepare2(TextTargetIndex target, CellBlock block, const CommentStyle& style) {
  TextSurface& text = TargetText(target);
  text.metrics = MetricsOf(style.fontSize);
  text.metrics.lineHeight += style.extraLineSpace;

  if (target == kLessonTarget) {
    block.width = gRightMarginCol;
    text.box.Cls();
  } else {
    if (block.col <= 0) block.col = (gRightMarginCol - block.width) / 2 + 1;
    PlaceOverLesson(text.box, LessonPixelsOf(block));
    text.box.SetBackColor(style.backColor);
  }
  text.RestorePelkoFont();
  text.SetColor(style.foreColor);
  text.rightMargin = Int((block.width - 1) * gColWidth / text.metrics.cellWidth);
  text.reached = {};
  text.Locate(text.traits.firstRow, 1);
}

void picCommentBoxShow(int index) { picCommentBox(index).SetVisible(true); }
void picCommentBoxHide(int index) { picCommentBox(index).SetVisible(false); }
void picCommentBoxMove(int index, const Slide& slide) { SlidePanel(picCommentBox(index), slide); }

void picCommentBoxWithNiceHeadingPrepare(int index, std::string_view text, Cell at,
                                         const HeadingBox& heading) {
  Require(at.col == kCentred || (at.col >= 0 && at.col <= gRightMarginCol), "no such column");
  const Font& font = heading.style.font;
  const double width = double(2 * heading.hPad + TextWidth(text, font)) / gColWidth;
  const double height = double(2 * heading.vPad + TextHeight(font)) / gRowHeight;
  if (at.col == kCentred) at.col = (gRightMarginCol + 1 - width) / 2;
  picCommentBoxPrepare1(index, {at.row, at.col, width, height}, heading.backColor, kBlack, font);

  constexpr int kRaise = 5;
  PrintShadowedText(picCommentBox(index), {heading.hPad, heading.vPad - kRaise + heading.yOffset},
                    text, heading.style);
}

void picCommentBoxWithNiceHeadingShow(int index) { picCommentBoxShow(index); }

void picCommentBoxLocate(TextTargetIndex target, double row, double col) {
  TargetText(target).Locate(row, col);
}

void picCommentBoxSetColor(int index, Color color) { TargetText(index).SetColor(color); }

void picCommentBoxSetFontSize(TextTargetIndex target, int size) {
  TargetText(target).box.font.size = size;
}

void picCommentBoxRestoreFontSize(TextTargetIndex target) { TargetText(target).RestoreFontSize(); }

void picCommentBoxqvTextOut(TextTargetIndex target, std::string_view text) {
  TargetText(target).TextOutInPlace(text);
}

void picCommentBoxqvPrint(TextTargetIndex target, std::string_view text) {
  TargetText(target).Print(text, LineEnd::NewLine);
}

void picCommentBoxqvPrints(TextTargetIndex target, std::string_view text) {
  TargetText(target).Print(text, LineEnd::Stay);
}

void picCommentBoxqvPrintExponent1(TextTargetIndex target, std::string_view text, int size) {
  TargetText(target).PrintScript(text, Script::Exponent, size);
}

void picCommentBoxqvPrintExponentExpression(TextTargetIndex target, std::string_view text,
                                            int size) {
  TargetText(target).PrintExpression(text, size);
}

void picCommentBoxWordWrap(TextTargetIndex target, std::string_view markup) {
  WordWrap(TargetText(target), markup);
}

void picCommentBoxWordWraps(TextTargetIndex target, std::string_view markup) {
  WordWrap(TargetText(target), markup, {.end = LineEnd::Stay});
}

void picCommentBoxWordWrapIndent(TextTargetIndex target, std::string_view markup,
                                 double indentCol) {
  WordWrap(TargetText(target), markup, {.indentCol = indentCol});
}

void picCommentBoxWordWrap0(int index, std::string_view markup) {
  PictureBox& box = picCommentBox(index);
  Point& reached = TargetText(index).reached = {};
  picCommentBoxWordWrap(index, markup);
  box.Move({box.Bounds().x, box.Bounds().y, reached.x + 9, reached.y + 11});
}

}  // namespace trig
