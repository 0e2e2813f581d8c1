#include "lessons/frame/script.h"

#include <cmath>

#include "panels/comment_boxes.h"

namespace trig {

void MoveBlock(CellBlock block, Direction direction, float distance, Trail trail, int speed) {
  Anim(block, distance < 0 ? Opposite(direction) : direction, std::abs(distance), trail, speed);
}

void OpenWiperBox(const WiperLayout& layout) {
  wbPrepare(layout);
  wbShow();
}

void Narrate(std::string_view markup) {
  wbWipe();
  wbWordWrap(markup);
}

void Explain(std::string_view markup) {
  Narrate(markup);
  ContinueScreen();
}

void Teach(std::string_view markup) {
  WordWrap38(markup);
  ContinueScreen();
}

void TeachAt(double row, std::string_view markup) {
  Locate(row, 1);
  Teach(markup);
}

void TeachNext(std::string_view markup, double blankRows) {
  SkipLines(blankRows);
  Teach(markup);
}

void LeadToExamples() { TeachAt(3, kOnToExamples); }

void PrintAt(Cell at, std::string_view text) {
  Locate(at.row, at.col);
  qvPrint(text);
}

void MarkupAt(Cell at, std::string_view markup) {
  Locate(at.row, at.col);
  WordWrap(markup);
}

void DrawFrame(Cell first, Cell last) {
  qvDrawBox(first, last, kCyan, 3);
  KeepInView(BoxPixels(first, last));
}

void ShowHeading(Cell at, std::string_view title, Color back, Color text, int textDrop) {
  constexpr int kBox = 1;
  constexpr Font kFont{.face = Typeface::Arial, .size = 14, .bold = true};
  picCommentBoxWithNiceHeadingPrepare(
      kBox, Text("  ", title, "  "), at,
      {.backColor = back, .style = {.font = kFont, .frontColor = text}, .yOffset = textDrop});
  picCommentBoxWithNiceHeadingShow(kBox);
}

}  // namespace trig
