#pragma once

#include <string>
#include <vector>

#include "bench/display.h"

namespace trig {

// A figure beside its floor, from the same run. The target is for their ratio.
struct Measure {
  std::string what;
  double value;
  double floor;
  std::string unit;
  double atMost;
  double atLeast = 0;
};

using Measures = std::vector<Measure>;

// The real program, started as a process.
Measures MeasureProgram(VirtualDisplay& display);

// In this process, which must have its Application.
Measures MeasureMemoryGrowth();
Measures MeasureScreens();
Measures MeasureAnimations();
Measures MeasureRecords();

double Median(std::vector<double> values);
// A figure of /proc/PID/status, such as VmHWM, in MiB.
double MemoryOf(long long pid, const char* field);

}  // namespace trig
