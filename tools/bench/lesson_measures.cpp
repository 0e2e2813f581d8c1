#include <benchmark/benchmark.h>

#include <QPainter>

#include <chrono>
#include <ctime>
#include <fstream>
#include <map>

#include "base/text.h"
#include "bench/measures.h"
#include "engine/lesson_text.h"
#include "figures/animation.h"
#include "flow/activity.h"
#include "forms/lesson_form.h"
#include "harness/controls.h"
#include "harness/lesson_walk.h"
#include "harness/temp_folder.h"
#include "harness/virtual_host.h"
#include "lessons/lesson_table.h"
#include "platform/qt.h"
#include "records/record_keeping.h"

namespace trig {
namespace {

double NowMs() {
  using Milliseconds = std::chrono::duration<double, std::milli>;
  return Milliseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The median time of one call, by Google Benchmark.
double TimeMs(const std::function<void()>& work) {
  struct Reporter : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
      for (const Run& run : runs) {
        if (run.aggregate_name == "median") median = run.GetAdjustedRealTime();
      }
    }
    double median = 0;
  } reporter;
  const auto loop = [&](benchmark::State& state) {
    while (state.KeepRunning()) work();
  };
  benchmark::RegisterBenchmark("work", loop)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->MinTime(0.1)
      ->Repetitions(9);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::ClearRegisteredBenchmarks();
  return reporter.median;
}

// A character in each cell, straight with QPainter.
double FullScreenOfTextMs() {
  QImage image(pnlLesson().canvas().Image().size(), QImage::Format_RGB32);
  const QFont font = ToQt(kCellFont);
  return TimeMs([&] {
    image.fill(Qt::blue);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (int row = 1; row <= 23; ++row) {
      for (int col = 1; col <= gRightMarginCol; ++col) {
        painter.drawText(col * gColWidth, row * gRowHeight, QString(QChar('A' + (row + col) % 26)));
      }
    }
  });
}

// Reads a lesson, its first example and one problem. For each click that leads to a screen: the
// time until that screen is painted, less the steps of its animations.
std::vector<double> TimeClicks(const std::string& title, int seed) {
  std::vector<double> times;
  std::optional<double> clicked;
  double lastStep = 0;
  VirtualHost host;
  host.nextSeed = seed;
  host.onSleep = [&] {
    if (clicked && lastStep > *clicked) *clicked += NowMs() - lastStep;
    lastStep = NowMs();
  };
  host.onWait = [&] {
    QApplication::processEvents();
    if (clicked && !QApplication::activeModalWidget()) times.push_back(NowMs() - *clicked);
    clicked = NowMs();
    Click(FindButton("No") ? "No" : FindButton("CONTINUE") ? "CONTINUE" : "Return to Menu");
  };
  StartLesson({.lessons = CourseLessons()}, RequestFor(title));
  return times;
}

// The time of one call.
double MsOf(const std::function<void()>& work) {
  const double start = NowMs();
  work();
  return NowMs() - start;
}

double SaveMs(const Login& login) {
  LogIn(login);
  SavePracticeRecord({1, 2, 5, 3});  // not timed: reading the large file has emptied the caches
  return MsOf([] { SavePracticeRecord({1, 2, 5, 3}); });
}

}  // namespace

Measures MeasureMemoryGrowth() {
  const std::vector<LessonProcedure> lessons = CourseLessons();
  int answered = 0;
  VirtualHost host;
  host.onWait = [&] {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (QApplication::activeModalWidget()) {
      Click(++answered % 5 == 0 ? "Leave Lesson" : "Try a Different Problem");
    } else if (PosesProblem(gLesson.screenMode)) {
      Click(picAnswer(1).widget());
    } else {
      Click(FindButton("PRACTICE PROBLEMS") ? "PRACTICE PROBLEMS" : "Return to Menu");
    }
  };
  size_t next = 0;
  const auto memoryAfter = [&](int problems) {
    for (; answered < problems; ++next) {
      StartLesson({.lessons = lessons}, RequestFor(lessons[next % lessons.size()].title));
    }
    return MemoryOf(QApplication::applicationPid(), "VmRSS");
  };
  const double early = memoryAfter(100);
  return {{"memory after 10,000 problems / after 100", memoryAfter(10'000), early, "MiB", 1.05}};
}

Measures MeasureScreens() {
  double slowest = 0;
  for (const LessonProcedure& lesson : CourseLessons()) {
    for (int seed = 0; seed < 4; ++seed) {
      std::map<int, std::vector<double>> timesOfClick;
      for (int repeat = 0; repeat < 5; ++repeat) {
        for (int click = 0; const double time : TimeClicks(lesson.title, seed)) {
          timesOfClick[click++].push_back(time);
        }
      }
      for (const auto& [click, times] : timesOfClick) slowest = std::max(slowest, Median(times));
    }
  }
  return {
      {"click to slowest screen / a full screen of text", slowest, FullScreenOfTextMs(), "ms", 4}};
}

Measures MeasureAnimations() {
  frmPR().Open();
  Delay(0.2);
  Measures measures;
  Measure processor{"processor time / time, animating (worst speed)", 0, 1, "ms", 0.25};
  for (const auto& [speed, unit] : {std::pair("Slower", 0.005), {"Faster", 0.002}, {"Turbo", 0}}) {
    // As large a block as any lesson moves.
    constexpr CellBlock kBlock{.row = 2, .col = 0.5, .width = 41, .height = 7};
    constexpr int kRows = 16;
    gAnimDelay = unit;
    const double start = NowMs();
    const std::clock_t clockAtStart = std::clock();
    Anim2(kBlock, Direction::Down, kRows);
    const double duration = NowMs() - start;
    const double used = 1000.0 * (std::clock() - clockAtStart) / CLOCKS_PER_SEC;

    const double planned = kRows * gRowHeight * std::max(StepDelay(kUsualSpeed), 0.002) * 1000;
    measures.push_back(
        {Text("animation at ", speed, " / steps x delay"), duration, planned, "ms", 1.1, 1});
    if (used / duration > processor.value / processor.floor) {
      processor.value = used;
      processor.floor = duration;
    }
  }
  frmPR().hide();
  measures.push_back(processor);
  return measures;
}

Measures MeasureRecords() {
  constexpr int kClassSize = 20;
  const StudentEntry student{.name = "Ann Lee", .studentNum = 1};
  std::string records;
  for (int i = 0; i < 1'000'000; ++i) {
    const ResultEntry result{
        static_cast<ResultKind>(i % 3), i % 7 % 5 + 1, i % 11 % 4 + 1, 5, i % 6, 1};
    records += FormatResult({.studentNum = i % kClassSize + 1}, {2026, 3, 14}, result);
  }
  const TempFolder full, empty;
  full.Write(kRecordsFile.name, records);

  // Each in turns with its floor, so that both meet the same machine and the same disk.
  std::vector<double> reads, logins;
  for (int turn = 0; turn < 101; ++turn) {
    reads.push_back(MsOf([&] {
      std::ifstream(full.path / kRecordsFile.name, std::ios::binary)
          .read(records.data(), Len(records));
    }));
    logins.push_back(MsOf([&] { LogIn({full.path, student}); }));
  }
  std::vector<double> saves, firstSaves;
  for (int turn = 0; turn < 101; ++turn) {
    saves.push_back(SaveMs({full.path, student}));
    firstSaves.push_back(SaveMs({empty.path, student}));
  }
  const Measures measures = {
      {"login with 1,000,000 records of 20 students / reading their bytes", Median(logins),
       Median(reads), "ms", 1},
      // "The same", with room for the disk's noise.
      {"a save to that file / to a new one", Median(saves), Median(firstSaves), "ms", 1.25}};
  ResetRecords();
  return measures;
}

}  // namespace trig
