#include "lessons/frame/script.h"

#include <cmath>

namespace trig {

void MoveBlock(CellBlock block, Direction direction, float distance, Trail trail, int speed) {
  Anim(block, distance < 0 ? Opposite(direction) : direction, std::abs(distance), trail, speed);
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

void PrintAt(Cell at, std::string_view text) {
  Locate(at.row, at.col);
  qvPrint(text);
}

void MarkupAt(Cell at, std::string_view markup) {
  Locate(at.row, at.col);
  WordWrap(markup);
}

}  // namespace trig
