#include "figures/animation.h"

#include <utility>

#include "base/fatal.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/surfaces.h"

namespace trig {
namespace {

Rect LessonBand(CellBlock block, int offset = kRowBandOffset) {
  return BandOf(block, {gLeftOffset, gTopOffset + offset}, LessonText().traits.firstRow);
}

float InPixels(float distance, Direction direction) {
  return distance * (IsVertical(direction) ? gRowHeight : gColWidth);
}

CellBlock Moved(CellBlock block, Direction direction, float distance) {
  block.row = block.row + StepOf(direction).y * distance;
  block.col = block.col + StepOf(direction).x * distance;
  return block;
}

CellBlock WholeRow(float row, float height) {
  return {.row = row, .col = 0.5, .width = gRightMarginCol + 1, .height = height};
}

}  // namespace

Rect BandOf(CellBlock block, Point origin, int firstRow) {
  return {Nearest((block.col - 1) * gColWidth + origin.x),
          Nearest((block.row - firstRow) * gRowHeight + origin.y), Nearest(block.width * gColWidth),
          Nearest(block.height * gRowHeight)};
}

int PixelsIn(float distance, Direction direction) { return Int(InPixels(distance, direction)); }

void Anim(CellBlock block, Direction direction, float distance, Trail trail, int speed) {
  for (const float value : {block.row, block.col, block.width, block.height, Single(distance)}) {
    if (Int(value) != value) Fatal("A Call to SUB Anim used non-integer values");
  }
  Anim2(block, direction, distance, trail, speed);
}

void Anim2(CellBlock block, Direction direction, float distance, Trail trail, int speed) {
  const AnimationLock lock;
  Pacer pacer;
  BlockMover(pnlLesson(), LessonBand(block), direction, trail, speed)
      .Move(PixelsIn(distance, direction), pacer);
}

void Anim3(CellBlock first, Direction firstDirection, CellBlock second, Direction secondDirection,
           float distance, Trail trail, int speed, double multiple) {
  Require(IsVertical(firstDirection) == IsVertical(secondDirection), "mixed directions");
  if (Int(multiple) != multiple) Fatal("Invalid parameter: dsMult");
  constexpr int kBandOffset = 6;
  BlockMover one(pnlLesson(), LessonBand(first, kBandOffset), firstDirection, trail, speed);
  BlockMover other(pnlLesson(), LessonBand(second, kBandOffset), secondDirection, trail, speed);

  const AnimationLock lock;
  Pacer pacer;
  for (int steps = Nearest(InPixels(distance, firstDirection)); steps > 0; --steps) {
    one.Move(1, pacer);
    other.Move(Int(multiple), pacer);
  }
}

void MultiAnim(CellBlock block, std::string_view path, Trail trail, int speed, double pause) {
  Require(path.size() % 3 == 0, "a move has three characters");
  for (; !path.empty(); path.remove_prefix(3)) {
    const size_t letter = std::string_view("UDLR").find(ToUpper(path.substr(0, 1)));
    Require(letter != std::string_view::npos, "unknown move");
    const auto direction = static_cast<Direction>(letter);
    const auto distance = static_cast<float>(Val(path.substr(1, 2)));
    Anim2(block, direction, distance, std::exchange(trail, Trail::Erase), speed);
    block = Moved(block, direction, distance);
    if (pause != 0) Delay(pause);
  }
}

void WipeAndErase(Direction direction, float row, float distance, int speed, float height) {
  Require(IsVertical(direction), "a wipe goes up or down");
  Anim2(WholeRow(row, height), direction, distance, Trail::Erase, speed);
}

void WipeWithLine(Direction direction, float row, float distance, int speed) {
  Require(IsVertical(direction), "a wipe goes up or down");
  LessonText().DrawBar(row, 1, gRightMarginCol, 2);
  WipeAndErase(direction, row, distance, speed);
  pnlLesson().canvas().FillRect(LessonBand(Moved(WholeRow(row, 1), direction, distance)), kBlue);
}

}  // namespace trig
