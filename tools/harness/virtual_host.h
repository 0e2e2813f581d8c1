#pragma once

#include <functional>
#include <stdexcept>

#include "platform/application.h"
#include "platform/host.h"

namespace trig {

// What a fatal error becomes off-screen, so that a tool can name the seed and a test can go on.
struct ProgramStopped : std::runtime_error {
  using runtime_error::runtime_error;
};

// The application without a display, and with fatal errors thrown as ProgramStopped.
class OffscreenApplication : public Application {
 public:
  OffscreenApplication(int& argc, char** argv);
};

// Stands in for the desktop while it exists. No time passes but what the program sleeps and what
// the student takes to act.
class VirtualHost : public Host {
 public:
  VirtualHost() : previous_(SetHost(this)) {}
  VirtualHost(const VirtualHost&) = delete;
  ~VirtualHost() override { SetHost(previous_); }

  double Now() override { return now; }
  Date Today() override { return today; }
  void SleepUntil(double deadline) override;
  void WaitUntil(const std::function<bool()>& done) override;
  int FreshSeed() override;

  double now = 1000;
  Date today{2026, 3, 14};
  double thinkingTime = 1;  // passes before each action of the student
  int nextSeed = 0;         // counts up

  std::function<void()> onWait;   // the student's next action, called until the wait is over
  std::function<void()> onSleep;  // called in every delay and animation step

 private:
  Host* previous_;
};

}  // namespace trig
