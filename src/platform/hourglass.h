#pragma once

// The pointer that asks the student to wait while the program cannot listen. It shows over every
// window of the program, whatever pointer a control has of its own, and everything that keeps the
// student waiting uses it.
namespace trig {

// Shows the hourglass for as long as it lives. Hourglasses nest: an animation inside a wait leaves
// the hourglass to the wait.
class Hourglass {
 public:
  Hourglass();
  Hourglass(const Hourglass&) = delete;
  ~Hourglass();
};

// Takes every hourglass away for good: the program is ending, and its last message must be
// answered.
void PutAwayHourglasses();

}  // namespace trig
