// Measures the program against floors taken in the same run, and prints a Markdown table. Run it
// on an otherwise idle machine; it starts its own Xvfb.
//   bench [program|memory|screens|animations|records]

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "base/text.h"
#include "bench/measures.h"
#include "platform/application.h"

namespace trig {

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

double MemoryOf(long long pid, const char* field) {
  std::ifstream status(Text("/proc/", pid, "/status"));
  double kibibytes = 0;
  for (std::string word; status >> word && word != Text(field, ":");) continue;
  status >> kibibytes;
  return kibibytes / 1024;
}

namespace {

void Print(const Measures& measures) {
  for (const auto& [what, value, floor, unit, atMost, atLeast] : measures) {
    const double ratio = value / floor;
    const std::string target =
        atLeast > 0 ? Text(atLeast, " to ", atMost) : Text("at most ", GeneralNumber(atMost));
    std::printf("| %s | %.4g / %.4g %s | %.3f | %s%s |\n", what.c_str(), value, floor, unit.c_str(),
                ratio, target.c_str(), ratio > atMost || ratio < atLeast ? ", **missed**" : "");
    std::fflush(stdout);
  }
}

}  // namespace
}  // namespace trig

int main(int argc, char** argv) try {
  using namespace trig;
  VirtualDisplay display;
  std::puts("| what / its floor | measured | ratio | target |\n|---|---|---|---|");
  const auto wanted = [only = std::string(argc > 1 ? argv[1] : "")](const char* name) {
    return only.empty() || only == name;
  };
  if (wanted("program")) Print(MeasureProgram(display));

  const Application application(argc, argv);
  if (wanted("memory")) Print(MeasureMemoryGrowth());
  if (wanted("screens")) Print(MeasureScreens());
  if (wanted("animations")) Print(MeasureAnimations());
  if (wanted("records")) Print(MeasureRecords());
} catch (const std::runtime_error& error) {
  std::fprintf(stderr, "bench: %s\n", error.what());
  return 1;
}
