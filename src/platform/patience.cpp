#include "platform/patience.h"

#include "platform/delay.h"
#include "platform/host.h"
#include "platform/hourglass.h"
#include "platform/locked_file.h"

namespace trig {

std::optional<std::string> KeepTrying(double seconds, const std::function<void()>& attempt) {
  constexpr double kPause = 0.05;
  const double deadline = TheHost().Now() + seconds;
  std::optional<Hourglass> waiting;
  for (;;) {
    try {
      attempt();
      return {};
    } catch (const LastingFileError& error) {
      return error.what();
    } catch (const FileError& error) {
      if (TheHost().Now() >= deadline) return error.what();
    }
    if (!waiting) waiting.emplace();
    Delay(kPause);
  }
}

}  // namespace trig
