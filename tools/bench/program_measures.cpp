#include <QElapsedTimer>
#include <QThread>

#include <ctime>
#include <filesystem>

#include "bench/measures.h"
#include "harness/temp_folder.h"

namespace trig {
namespace {

constexpr int kStarts = 15;

class Child : public QProcess {
 public:
  explicit Child(const std::filesystem::path& program, const QStringList& arguments = {}) {
    start(QString::fromStdString(program), arguments);
  }
  ~Child() override {
    kill();
    waitForFinished();
  }

  double ProcessorSeconds() const {
    clockid_t clock;
    timespec time;
    clock_getcpuclockid(static_cast<pid_t>(processId()), &clock);
    clock_gettime(clock, &time);
    return time.tv_sec + time.tv_nsec / 1e9;
  }
};

QStringList Arguments(QSize size) {
  return {QString::number(size.width()), QString::number(size.height())};
}

}  // namespace

Measures MeasureProgram(VirtualDisplay& display) {
  const auto bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const TempFolder folder;
  const auto program = folder.path / "trigcourse";
  std::filesystem::copy(bin / "trigcourse", program);
  folder.Write("STUDENTS.DAT", "Ann Lee              991 ");

  QSize size;
  const auto timeStart = [&](const std::filesystem::path& path, const QStringList& arguments) {
    QThread::msleep(50);  // for the window before it to go
    QElapsedTimer timer;
    timer.start();
    const Child child(path, arguments);
    size = display.WaitForWindow();
    return timer.nsecsElapsed() / 1e6;
  };
  std::vector<double> starts, bareStarts;
  while (starts.size() < kStarts) {
    starts.push_back(timeStart(program, {}));
    bareStarts.push_back(timeStart(bin / "bare_window", Arguments(size)));
  }

  // Into "Degrees and Radians", as far as the figure on its second screen.
  const Child course(program);
  display.WaitForWindow();
  display.Press("alt+l");
  display.WaitForWindow();
  for (const char* key : {"Return", "Down", "alt+s"}) display.Press(key);
  size = display.WaitForWindow();
  for (int step = 0; step < 4; ++step) display.Press("Return");

  constexpr int kIdleSeconds = 3;
  QThread::msleep(500);
  const double before = course.ProcessorSeconds();
  QThread::sleep(kIdleSeconds);
  const double idle = course.ProcessorSeconds() - before;

  const Child bare(bin / "bare_window", Arguments(size));
  display.WaitForWindow();
  QThread::msleep(500);
  return {
      {"start to first window / a bare Qt window", Median(starts), Median(bareStarts), "ms", 1.5},
      {"peak memory in a lesson / a bare Qt window", MemoryOf(course.processId(), "VmHWM"),
       MemoryOf(bare.processId(), "VmHWM"), "MiB", 1.5},
      {"processor time / time, waiting", idle, kIdleSeconds, "s", 0.01}};
}

}  // namespace trig
