#include "platform/delay.h"

#include <algorithm>

#include "base/scoped_value.h"
#include "platform/host.h"

namespace trig {

void Delay(double seconds) { Pacer().Delay(seconds); }

Pacer::Pacer() : deadline_(TheHost().Now()) {}

void Pacer::Delay(double seconds) {
  constexpr double kShortestDelay = 0.002;
  const ScopedValue busy(gDelayBusy, true);
  deadline_ += std::max(seconds, kShortestDelay);
  TheHost().SleepUntil(deadline_);
}

}  // namespace trig
