#include "figures/block_mover.h"

#include "base/numbers.h"
#include "forms/surfaces.h"

namespace trig {

Direction Opposite(Direction direction) {
  using enum Direction;
  return IsVertical(direction) ? (direction == Up ? Down : Up) : (direction == Left ? Right : Left);
}

Point StepOf(Direction direction) {
  constexpr Point kSteps[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  return kSteps[static_cast<int>(direction)];
}

double StepDelay(int speed) { return (Int(speed / 50.0) + 1) * gAnimDelay; }

AnimationLock::AnimationLock() {
  gAnimBusy = true;
  DisableAnimSpeedFrame();
}

AnimationLock::~AnimationLock() {
  gAnimBusy = false;
  EnableAnimSpeedFrame();
}

void BlockMover::Move(int pixels, Pacer& pacer) {
  for (int i = 0; i < pixels; ++i) {
    Step();
    pacer.Delay(StepDelay(speed_));
  }
}

void BlockMover::Step() {
  const Point step = StepOf(direction_);
  const bool vertical = IsVertical(direction_);
  Rect vacated = vertical ? Rect{block_.x, block_.y, block_.width, 1}
                          : Rect{block_.x, block_.y, 1, block_.height};
  if (step.y < 0) vacated.y += block_.height - 1;
  if (step.x < 0) vacated.x += block_.width - 1;

  Canvas& canvas = box_.canvas();
  canvas.Copy(canvas, block_, block_.TopLeft() + step);
  block_ = block_.MovedBy(step);
  ++steps_;

  canvas.FillRect(vacated, box_.BackColor());
  if (trail_ == Trail::KeepSource && steps_ <= (vertical ? block_.height : block_.width)) {
    // What stood in the vacated strip at the start is now that many steps on, in the copy.
    canvas.Copy(canvas, vacated.MovedBy({step.x * steps_, step.y * steps_}), vacated.TopLeft());
  }
}

}  // namespace trig
