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
#include <fstream>
#include <random>
#include <thread>

#include "base/text.h"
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
#include "support/failing_disk.h"

namespace trig {
namespace {

using namespace std::chrono_literals;

constexpr char kGaveUp[] =
    "We have tried to save your data, but after 45 seconds it is still not possible.";
constexpr char kOneRecord[] = "J599010314260102001000001";
constexpr char kTwoRecords[] = "J599010314260102001000001J599010314260102002000001";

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

  // Saves twice in a new process, with the trouble between, and sees the second save end the
  // program after that many seconds with the message.
  bool SecondSaveEnds(const std::function<void()>& trouble, double seconds,
                      const std::string& message) {
    const pid_t writer = Spawn([&] {
      Save(1);
      trouble();
      const double start = host.now;
      const bool ended = testing::Value(
          [] { Save(2); }, testing::ThrowsMessage<ProgramStopped>(testing::StrEq(message)));
      return ended && std::abs(host.now - start - seconds) < 0.1;
    });
    return WaitFor(writer) == 0;
  }

  // The message after 45 seconds, with what kept RECORDS.DAT from taking the record.
  std::string GaveUp(const std::string& reason) const {
    return Text(kGaveUp, " ", Named(), " ", reason, ". Please tell your teacher.");
  }

  std::string Named() const { return Text("RECORDS.DAT in ", folder.path.string()); }

  // No file grows past the size, as with `ulimit -f`. A write past it would end the program.
  static void LimitFileSizeTo(rlim_t size) {
    const rlimit room{.rlim_cur = size, .rlim_max = size};
    setrlimit(RLIMIT_FSIZE, &room);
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
    EXPECT_THAT([] { Save(1); }, testing::ThrowsMessage<ProgramStopped>(testing::StrEq(
                                     GaveUp("is held by another computer or program"))));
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

// An append-only file is tried again, as an ordinary one, while none of the record went in.
TEST_F(SharedFileTest, After45SecondsTheMessageSaysWhatKeptTheFileFromTakingTheRecord) {
  const struct {
    bool appendOnly;
    std::function<void()> trouble;
    std::string reason;
  } cases[] = {
      {false, [] { LimitFileSizeTo(35); },
       "cannot grow, since it has reached the largest size allowed for a file"},
      {true, [] { LimitFileSizeTo(35); },
       "cannot grow, since it has reached the largest size allowed for a file"},
      {false, [] { LeaveRoomOnDisk(10); }, "cannot grow, since the disk is full"},
      {true, [] { LeaveRoomOnDisk(0); }, "cannot grow, since the disk is full"},
      {false,
       [this] {
         permissions(records, std::filesystem::perms::owner_read);
         // The superuser would write it all the same.
         if (geteuid() == 0 && setuid(65534) != 0) ADD_FAILURE() << "still the superuser";
       },
       "cannot be written, since the file is read-only"},
      {false, [this] { std::filesystem::remove_all(folder.path); },
       "cannot be written, since its folder is gone"},
      {false, [] { FailNextFlushes(1'000'000); }, "could not be written (Input/output error)"}};
  for (const auto& [appendOnly, trouble, reason] : cases) {
    std::filesystem::create_directory(folder.path);
    std::filesystem::remove(records);
    folder.Write("RECORDS.DAT", "");
    std::optional<AppendOnly> attribute;
    if (appendOnly && !attribute.emplace(records).Holds()) continue;
    LogInAs(1);
    EXPECT_TRUE(SecondSaveEnds(trouble, 45, GaveUp(reason))) << reason;
    attribute.reset();
    EXPECT_EQ(folder.Read("RECORDS.DAT"), std::filesystem::exists(folder.path) ? kOneRecord : "")
        << reason;
  }
}

TEST_F(SharedFileTest, AFileThatRefusedTheRecordTakesItOnceTheDiskHasRoom) {
  for (const bool appendOnly : {false, true}) {
    folder.Write("RECORDS.DAT", "");
    std::optional<AppendOnly> attribute;
    if (appendOnly && !attribute.emplace(records).Holds()) continue;
    LogInAs(1);
    LeaveRoomOnDisk(0);
    host.onSleep = [&, freed = host.now + 10] {
      EXPECT_TRUE(Waiting());
      if (host.now >= freed) LeaveRoomOnDisk(-1);
    };
    Save(1);
    host.onSleep = {};
    LeaveRoomOnDisk(-1);
    attribute.reset();
    EXPECT_EQ(folder.Read("RECORDS.DAT"), kOneRecord) << appendOnly;
  }
}

// Where room cannot be taken ahead, a full disk still refuses the whole record that needs a new
// block: after 163 records, the next one reaches past the first 4096 bytes.
TEST_F(SharedFileTest, WithoutRoomTakenAheadAFullDiskTearsNoAppendOnlyRecord) {
  std::string records162, records163;
  for (int i = 0; i < 162; ++i) records162 += kOneRecord;
  records163 = records162 + kOneRecord;
  for (const bool freed : {false, true}) {
    // The second save of the first round is the one that reaches the new block.
    folder.Write("RECORDS.DAT", freed ? records163 : records162);
    std::optional<AppendOnly> attribute;
    if (!attribute.emplace(records).Holds()) GTEST_SKIP() << "no append-only attribute here";
    LogInAs(1);
    if (!freed) {
      EXPECT_TRUE(SecondSaveEnds(
          [] {
            RefuseReservations(true);
            LeaveRoomOnDisk(10);
          },
          45, GaveUp("cannot grow, since the disk is full")));
      attribute.reset();
      EXPECT_EQ(folder.Read("RECORDS.DAT"), records163);
      continue;
    }
    RefuseReservations(true);
    LeaveRoomOnDisk(10);
    host.onSleep = [&, freeAt = host.now + 10] {
      if (host.now >= freeAt) LeaveRoomOnDisk(-1);
    };
    Save(1);
    host.onSleep = {};
    RefuseReservations(false);
    LeaveRoomOnDisk(-1);
    attribute.reset();
    EXPECT_EQ(folder.Read("RECORDS.DAT"), records163 + kOneRecord);
  }
}

// What went into an append-only file cannot be taken back, so trying again could only double it.
// Nor is a record that could not be taken back from an ordinary file written again, nor one into a
// file that was written by hand.
TEST_F(SharedFileTest, WhatCannotClearEndsTheProgramAtOnceAndSaysWhatHappened) {
  const std::string but = "We have tried to save your data, but " + Named() + " ";
  const std::string mayBe = "Your data may have been saved, but " + Named() + " ";
  const std::string mend = ". Please tell your teacher, who must mend RECORDS.DAT.";
  const std::string tell = ". Please tell your teacher.";
  const struct {
    bool appendOnly;
    std::function<void()> trouble;
    std::string message, left;
  } cases[] = {
      {true, [this] { std::ofstream(records, std::ios::app) << "J5"; },
       but + "can only be added to, and its last record is cut short" + mend,
       kOneRecord + std::string("J5")},
      // Without room taken ahead, a record within the file's last block may still be cut short.
      {true,
       [] {
         RefuseReservations(true);
         LeaveRoomOnDisk(10);
       },
       but + "can only be added to, and the record could not be added whole " +
           "(No space left on device)" + mend,
       kOneRecord + std::string("J599010314")},
      // The record is in the file, and counts at the next login.
      {true, [] { FailNextFlushes(1); },
       mayBe + "can only be added to, and took the whole record but could not flush it to the " +
           "disk (Input/output error)" + tell,
       kTwoRecords},
      // Whoever wrote it by hand ended each line.
      {false, [this] { std::ofstream(records, std::ios::app) << "\r\n"; },
       but + "holds line breaks, though its records must follow one another without them" + mend,
       kOneRecord + std::string("\r\n")},
      {false,
       [] {
         FailNextFlushes(1);
         FailNextTruncations(1);
       },
       mayBe + "could not keep the record safely (Input/output error), " +
           "nor put back what the file held (Input/output error)" + tell,
       kTwoRecords}};
  for (const auto& [appendOnly, trouble, message, left] : cases) {
    folder.Write("RECORDS.DAT", "");
    std::optional<AppendOnly> attribute;
    if (appendOnly && !attribute.emplace(records).Holds()) continue;
    LogInAs(1);
    EXPECT_TRUE(SecondSaveEnds(trouble, 0, message)) << message;
    attribute.reset();
    EXPECT_EQ(folder.Read("RECORDS.DAT"), left) << message;
  }
}

}  // namespace
}  // namespace trig
