#pragma once

#include <functional>

namespace trig {

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
};

// The one boundary through which time, input and fresh seeds reach the program. Tests and tools
// put a virtual clock and a scripted student behind it, and run the same widgets and handlers.
class Host {
 public:
  virtual ~Host() = default;

  // Seconds on a clock that never goes back, not even at midnight.
  virtual double Now() = 0;
  virtual Date Today() = 0;

  // Both keep the windows alive, and use no processor time while nothing happens.
  virtual void SleepUntil(double deadline) = 0;
  virtual void WaitUntil(const std::function<bool()>& done) = 0;

  // A problem seed that differs from the one before, however quickly it is asked for.
  virtual int FreshSeed() = 0;
};

Host& TheHost();

// Returns the host that was in place. Null stands for the real desktop.
Host* SetHost(Host* host);

}  // namespace trig
