// RECORDS.DAT as a file that real processes share, and that outlives them.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "forms/lesson_form.h"
#include "harness/controls.h"
#include "harness/temp_folder.h"
#include "harness/virtual_host.h"
#include "platform/delay.h"
#include "platform/locked_file.h"
#include "records/file_access.h"
#include "records/record_keeping.h"
#include "records/saving.h"
#include "support/append_only.h"

namespace trig {
namespace {

using namespace std::chrono_literals;

constexpr char kGaveUp[] =
    "We have tried to save your data, but after 45 seconds it is still not possible.";
constexpr char kOneRecord[] = "J599010314260102001000001";

// Runs the work in a new process, whose exit code says whether it returned true.
pid_t Spawn(const std::function<bool()>& work) {
  if (const pid_t child = fork()) return child;
  try {
    _exit(work() ? 0 : 1);
  } catch (...) {
    _exit(2);
  }
}

int WaitFor(pid_t child) {
  int status = -1;
  waitpid(child, &status, 0);
  return status;
}

class SharedFileTest : public testing::Test {
 protected:
  ~SharedFileTest() override { ResetRecords(); }

  void LogInAs(int studentNum) { LogIn({folder.path, {.studentNum = studentNum}}); }

  // Each record carries its serial number as the problems attempted.
  static void Save(int serial) { SavePracticeRecord({1, 2, serial, 0}); }

  pid_t SpawnWriter(int studentNum, int count, volatile int* reported = nullptr) {
    return Spawn([&] {
      host.onSleep = [this] {
        std::this_thread::sleep_for(5ms);
        host.now = 0;  // however busy the machine, no writer runs out of patience
      };
      LogInAs(studentNum);
      for (int serial = 1; serial <= count; ++serial) {
        Save(serial);
        if (reported) *reported = serial;
      }
      return true;
    });
  }

  // Saves twice in a new process, where a file has room for one record and a part of another.
  bool SecondSaveOnAFullDiskGivesUpAfter(double seconds) {
    const pid_t writer = Spawn([this, seconds] {
      const rlimit room{.rlim_cur = 35, .rlim_max = 35};
      std::signal(SIGXFSZ, SIG_IGN);
      setrlimit(RLIMIT_FSIZE, &room);
      Save(1);
      const double start = host.now;
      const bool gaveUp = testing::Value(
          [] { Save(2); }, testing::ThrowsMessage<ProgramStopped>(testing::StrEq(kGaveUp)));
      return gaveUp && std::abs(host.now - start - seconds) < 0.1;
    });
    return WaitFor(writer) == 0;
  }

  // Checks that every record is whole, and that each writer's are there once and in order.
  std::map<int, int> CountsByWriter() const {
    std::map<int, int> counts;
    const std::string file = folder.Read("RECORDS.DAT");
    EXPECT_EQ(file.size() % 25, 0u);
    for (std::size_t at = 0; at < file.size() && !HasFailure(); at += 25) {
      const StudentEntry writer{.studentNum = std::stoi(file.substr(at + 4, 2))};
      const ResultEntry expected{ResultKind::Practice, 1, 2, ++counts[writer.studentNum], 0, 1};
      EXPECT_EQ(file.substr(at, 25), FormatResult(writer, host.today, expected));
    }
    return counts;
  }

  VirtualHost host;
  TempFolder folder;
  const std::filesystem::path records = folder.path / "RECORDS.DAT";
};

TEST_F(SharedFileTest, ThirtyWritersLeaveEveryRecordWhole) {
  std::vector<pid_t> writers;
  for (int student = 1; student <= 30; ++student) writers.push_back(SpawnWriter(student, 200));
  for (const pid_t writer : writers) EXPECT_EQ(WaitFor(writer), 0);
  EXPECT_THAT(CountsByWriter(),
              testing::AllOf(testing::SizeIs(30), testing::Each(testing::Pair(testing::_, 200))));
}

TEST_F(SharedFileTest, KilledWritersLoseNothingThatWasReportedSaved) {
  constexpr int kWriters = 40;
  auto* reported = static_cast<volatile int*>(mmap(
      nullptr, kWriters * sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  std::mt19937 random(1);
  for (int first = 0; first < kWriters; first += 4) {
    std::vector<pid_t> writers;
    for (int i = first; i < first + 4; ++i) writers.push_back(SpawnWriter(i, 999, &reported[i]));
    for (int patience = 10'000; reported[first] == 0 && patience > 0; --patience) {
      std::this_thread::sleep_for(1ms);
    }
    for (const pid_t writer : writers) {
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 8000));
      kill(writer, SIGKILL);
      WaitFor(writer);
    }
    ASSERT_GT(+reported[first], 0);
  }
  LogInAs(99);
  Save(1);
  std::map<int, int> counts = CountsByWriter();
  for (int i = 0; i < kWriters; ++i) EXPECT_THAT(counts[i] - reported[i], testing::AnyOf(0, 1));
}

// The student waits as for an animation: clicks are ignored, and the hourglass shows, even over an
// answer box, which has a pointer of its own.
bool Busy() { return PointerOver(frmPR().picAnswer[0].widget()) == Qt::WaitCursor; }
bool Waiting() { return gDelayBusy && Busy(); }

TEST_F(SharedFileTest, TheHourglassShowsOnlyOnceAnAttemptHasFailed) {
  std::vector<bool> busy;
  const auto attempt = [&] {
    busy.push_back(Busy());
    if (busy.size() < 3) throw FileError("not yet");
  };
  EXPECT_FALSE(KeepTrying(1, attempt));
  EXPECT_THAT(busy, testing::ElementsAre(false, true, true));
  EXPECT_FALSE(Busy());
}

TEST_F(SharedFileTest, ALockOfEitherKindIsWaitedForButOnly45Seconds) {
  const std::function<int(int)> locks[] = {[](int file) { return flock(file, LOCK_EX); },
                                           [](int file) { return lockf(file, F_LOCK, 0); }};
  for (const auto& lock : locks) {
    folder.Write("RECORDS.DAT", "");
    const pid_t holder =
        Spawn([&] { return lock(open(records.c_str(), O_RDWR)) == 0 && raise(SIGSTOP) == 0; });
    waitpid(holder, nullptr, WUNTRACED);
    LogInAs(1);

    const double start = host.now;
    host.onSleep = [] { EXPECT_TRUE(Waiting()); };
    EXPECT_THAT([] { Save(1); }, testing::ThrowsMessage<ProgramStopped>(testing::StrEq(kGaveUp)));
    EXPECT_NEAR(host.now - start, 45, 0.1);
    EXPECT_EQ(folder.Read("RECORDS.DAT"), "");
    EXPECT_EQ(CurrentStatus().OfLesson(1, 2), ProgressCode::None);
    EXPECT_FALSE(Waiting());

    host.onSleep = [&, release = host.now + 44] {
      EXPECT_TRUE(Waiting());
      if (host.now < release) return;
      kill(holder, SIGKILL);
      WaitFor(holder);
    };
    Save(1);
    EXPECT_EQ(folder.Read("RECORDS.DAT"), kOneRecord);
    EXPECT_FALSE(Waiting());
  }
}

TEST_F(SharedFileTest, AFullDiskEndsTheProgramAndLeavesNoHalfRecord) {
  LogInAs(1);
  EXPECT_TRUE(SecondSaveOnAFullDiskGivesUpAfter(45));
  EXPECT_EQ(folder.Read("RECORDS.DAT"), kOneRecord);
}

// What went into the file cannot be taken back, so trying again could only double it.
TEST_F(SharedFileTest, AFullDiskEndsTheProgramAtOnceWhenTheFileIsAppendOnly) {
  folder.Write("RECORDS.DAT", "");
  const AppendOnly appendOnly(records);
  if (!appendOnly.Holds()) GTEST_SKIP() << "no append-only attribute here";
  LogInAs(1);
  EXPECT_TRUE(SecondSaveOnAFullDiskGivesUpAfter(0));
  EXPECT_EQ(folder.Read("RECORDS.DAT"), kOneRecord + std::string("J599010314"));
}

}  // namespace
}  // namespace trig
