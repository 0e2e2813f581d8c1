#include "platform/host.h"

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QTimer>

#include <chrono>
#include <random>
#include <thread>
#include <utility>

#include "base/numbers.h"
#include "base/random.h"

namespace trig {
namespace {

class Desktop : public Host {
 public:
  double Now() override {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
  }

  Date Today() override {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
  }

  void SleepUntil(double deadline) override {
    if (std::max(deadline, Now()) - lastEvents_ >= kFrameTime) {
      QCoreApplication::processEvents();
      lastEvents_ = Now();
    }
    if (deadline - Now() >= kFrameTime) {
      QTimer alarm;
      alarm.setSingleShot(true);
      alarm.setTimerType(Qt::PreciseTimer);
      alarm.start(Int((deadline - Now()) * 1000));
      WaitUntil([&] { return !alarm.isActive(); });
    }
    std::this_thread::sleep_for(Seconds(deadline - Now()));
  }

  void WaitUntil(const std::function<bool()>& done) override {
    while (!done()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

  int FreshSeed() override {
    std::uniform_int_distribution<int> step(1, kSeedCount - 1);
    return lastSeed_ = (lastSeed_ + step(entropy_)) % kSeedCount;
  }

 private:
  using Seconds = std::chrono::duration<double>;

  // Animation steps closer together than this share one repaint.
  static constexpr double kFrameTime = 0.012;

  double lastEvents_ = 0;
  std::random_device entropy_;
  int lastSeed_ = 0;
};

Host* gHost = nullptr;

}  // namespace

Host& TheHost() {
  static Desktop desktop;
  return gHost ? *gHost : desktop;
}

Host* SetHost(Host* host) { return std::exchange(gHost, host); }

}  // namespace trig
