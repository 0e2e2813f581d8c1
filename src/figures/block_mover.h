#pragma once

#include "platform/delay.h"
#include "platform/hourglass.h"
#include "platform/picture_box.h"

namespace trig {

enum class Direction { Up, Down, Left, Right };

// What a moving block leaves where it stood. The path between is always erased.
enum class Trail { Erase, KeepSource };

constexpr bool IsVertical(Direction direction) {
  return direction == Direction::Up || direction == Direction::Down;
}
Direction Opposite(Direction direction);
// One pixel in that direction.
Point StepOf(Direction direction);

// Seconds for each pixel of a move: the unit that the "Animation" buttons choose.
inline double gAnimDelay = 0.005;

// A larger speed is slower: one more unit of delay for each 50.
double StepDelay(int speed);

// True while an animation runs. The lesson window ignores clicks meanwhile.
inline bool gAnimBusy = false;

// Locks the lesson window's input and speed buttons, and shows the hourglass, for as long as it
// lives.
class AnimationLock {
 public:
  AnimationLock();
  AnimationLock(const AnimationLock&) = delete;
  ~AnimationLock();

 private:
  Hourglass hourglass_;
};

// Slides a rectangle of pixels across a picture box. Every animation, and the wipe, is this.
class BlockMover {
 public:
  BlockMover(PictureBox& box, Rect block, Direction direction, Trail trail, int speed)
      : box_(box), block_(block), direction_(direction), trail_(trail), speed_(speed) {}

  // Moves a pixel at a time, with a delay after each.
  void Move(int pixels, Pacer& pacer);

 private:
  void Step();

  PictureBox& box_;
  Rect block_;
  Direction direction_;
  Trail trail_;
  int speed_;
  int steps_ = 0;
};

}  // namespace trig
