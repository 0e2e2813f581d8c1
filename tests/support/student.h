#pragma once

#include <deque>
#include <functional>
#include <string>

#include "harness/controls.h"
#include "harness/virtual_host.h"

namespace trig {

// A scripted student on the virtual clock: each time the program waits, the next step is taken.
// The test fails if the program waits after the last step, or leaves steps untaken.
class Student {
 public:
  Student();
  ~Student();

  Student& Then(std::function<void()> step);
  Student& Clicks(const std::string& caption, int position = 0);
  // For as long as the button shows.
  Student& KeepsClicking(const std::string& caption);
  // Expects a label or button with this text in the window in front.
  Student& Sees(const std::string& text);

  VirtualHost host;

 private:
  std::deque<std::function<void()>> steps_;
};

}  // namespace trig
