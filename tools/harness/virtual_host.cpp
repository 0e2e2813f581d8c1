#include "harness/virtual_host.h"

#include "base/fatal.h"
#include "base/random.h"

namespace trig {
namespace {

int& WithoutDisplay(int& argc) {
  // Qt's own off-screen display is too narrow for the lesson window. A test may name another.
  const QByteArray screen = qEnvironmentVariableIsSet("TRIGCOURSE_SCREEN_FILE")
                                ? qgetenv("TRIGCOURSE_SCREEN_FILE")
                                : QByteArray(TRIGCOURSE_SCREEN_FILE);
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen);
  qputenv("QT_LOGGING_RULES", "default.warning=false");
  return argc;
}

}  // namespace

OffscreenApplication::OffscreenApplication(int& argc, char** argv)
    : Application(WithoutDisplay(argc), argv) {
  SetFatalHandler([](const FatalError& error) { throw ProgramStopped(error.message); });
}

void VirtualHost::SleepUntil(double deadline) {
  now = std::max(now, deadline);
  if (onSleep) onSleep();
}

void VirtualHost::WaitUntil(const std::function<bool()>& done) {
  while (!done()) {
    if (!onWait) throw ProgramStopped("the program waits, and nobody is there to answer");
    now += thinkingTime;
    onWait();
  }
}

int VirtualHost::FreshSeed() { return nextSeed++ % kSeedCount; }

}  // namespace trig
