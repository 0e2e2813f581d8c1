#pragma once

namespace trig {

// True while a delay runs. The lesson window ignores clicks meanwhile.
inline bool gDelayBusy = false;

// Waits at least 0.002 seconds, with the windows alive.
void Delay(double seconds);

// A run of delays measured from one start, so that a late step does not lengthen the run.
class Pacer {
 public:
  Pacer();
  void Delay(double seconds);

 private:
  double deadline_;
};

}  // namespace trig
