#pragma once

#include <vector>

namespace trig {

// Draws in the right half of the lesson window, above row 16.
struct DrawingDemo {
  const char* name;
  const char* call;  // as a developer would write it
  void (*draw)();
};

const std::vector<DrawingDemo>& DrawingDemos();

}  // namespace trig
