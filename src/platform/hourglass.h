#pragma once

class QWidget;

// The pointer that asks the student to wait while the program cannot listen. It shows over the
// window in which the lessons run, and everything that keeps the student waiting there uses it.
namespace trig {

// The lesson window names itself when it is made; until then nothing shows.
void SetHourglassWindow(QWidget& window);

void ShowHourglass(bool shown);

// Shows the hourglass for as long as it lives.
class Hourglass {
 public:
  Hourglass() { ShowHourglass(true); }
  Hourglass(const Hourglass&) = delete;
  ~Hourglass() { ShowHourglass(false); }
};

}  // namespace trig
