#pragma once

#include <random>
#include <vector>

namespace trig {

// Problem seeds run from 0 to kSeedCount - 1.
inline constexpr int kSeedCount = 32767;

// A seed is all that is kept of a problem, so the numbers depend on the seed alone: they are the
// same on every machine and with every standard library.
class Random {
 public:
  explicit Random(int seed);

  // From 0 up to but not including 1.
  float Rnd();

  // From 0 to count - 1, in one draw.
  int Below(int count);

  // From low to high inclusive, in one draw. Reversed bounds are swapped.
  int Rand(double low, double high);

  // `count` different numbers from 1 to `size`, in random order.
  std::vector<int> RandomOrder(int size, int count);

 private:
  std::mt19937 engine_;
};

}  // namespace trig
