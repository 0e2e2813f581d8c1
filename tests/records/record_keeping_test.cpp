#include "records/record_keeping.h"

#include <gmock/gmock.h>

#include <random>

#include "base/curriculum.h"
#include "harness/temp_folder.h"
#include "harness/virtual_host.h"
#include "records/roster.h"
#include "records/saving.h"
#include "support/append_only.h"

namespace trig {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// The unit's own code, a colon, and those of its lessons.
std::string Codes(int unitNum) {
  std::string codes{static_cast<char>(CurrentStatus().OfUnit(unitNum)), ':'};
  for (int lessonNum = 1; lessonNum <= std::ssize(UnitAt(unitNum).lessons); ++lessonNum) {
    codes += static_cast<char>(CurrentStatus().OfLesson(unitNum, lessonNum));
  }
  return codes;
}

class RecordKeepingTest : public testing::Test {
 protected:
  ~RecordKeepingTest() override { ResetRecords(); }

  void LogInAs(int studentNum, int passingPercent = 60) {
    LogIn({folder.path, {.classNum = 7, .studentNum = studentNum}, passingPercent});
  }

  VirtualHost host;
  TempFolder folder;
};

TEST_F(RecordKeepingTest, EachKindOfResultIsStoredAndReadBackForItsStudentAlone) {
  LogInAs(3);
  SavePracticeRecord({5, 1, 1200, 1000, 1e9});
  SavePracticeRecord({5, 3, 0, 0, 10});
  SaveTestRecord(TestKind::Lesson, {5, 2, 5, 2, 59.9});
  SaveTestRecord(TestKind::Unit, {5, 4, 12, 9, 60});
  EXPECT_EQ(folder.Read("RECORDS.DAT"),
            "J507030314260501999999999"
            "J507030314260552005002001"
            "J507030314265504012009002");
  EXPECT_EQ(Codes(5), "W:WT C");

  LogInAs(4);
  EXPECT_EQ(Codes(5), " :    ");
  LogInAs(3);
  EXPECT_EQ(Codes(5), "W:WT C");
  EXPECT_THAT(RunActivities(), testing::IsEmpty());
}

TEST_F(RecordKeepingTest, TheLastTestDecidesAndPracticeNeverUndoesIt) {
  const struct {
    int passingPercent, attempted, correct;
    char code;
  } tests[] = {{60, 5, 3, 'C'},  {60, 5, 2, 'T'},  {70, 10, 7, 'C'},
               {67, 12, 8, 'T'}, {100, 5, 5, 'C'}, {90, 9, 8, 'T'}};
  for (const auto& [passingPercent, attempted, correct, code] : tests) {
    LogInAs(1, passingPercent);
    SaveTestRecord(TestKind::Lesson, {3, 1, attempted, correct});
    SavePracticeRecord({3, 1, 4, 4});
    EXPECT_EQ(Codes(3)[2], code) << correct << " of " << attempted;
    LogInAs(1, passingPercent);
    EXPECT_EQ(Codes(3)[2], code) << correct << " of " << attempted << ", read back";
  }
}

TEST_F(RecordKeepingTest, AUnitIsCompleteWhenEveryTestItHasIsPassed) {
  for (int lessonNum = 2; lessonNum <= 5; ++lessonNum) {
    SaveTestRecord(TestKind::Lesson, {1, lessonNum, 5, 5});
  }
  EXPECT_EQ(Codes(1), "W: CCCC ");
  SaveTestRecord(TestKind::Unit, {1, 6, 8, 8});
  EXPECT_EQ(Codes(1), "C: CCCCC");
}

TEST_F(RecordKeepingTest, TheRunKeepsItsLatestHundredActivities) {
  for (int attempted = 1; attempted <= 101; ++attempted) SavePracticeRecord({2, 3, attempted, 1});
  ASSERT_EQ(RunActivities().size(), 100u);
  EXPECT_EQ(RunActivities().front().attempted, 2);
  EXPECT_EQ(RunActivities().back(), (ResultEntry{ResultKind::Practice, 2, 3, 101, 1, 1}));
}

TEST_F(RecordKeepingTest, ForeignAndDamagedRecordsAreLeftAloneAndATornOneIsWrittenOver) {
  const std::string whole =
      "K207010314260551005005001"   // another course
      "J508010314260551005005001"   // another class
      "J50701031426055100x005001"   // not a number
      "J507010314260551005006001"   // more correct than attempted
      "J507010314260551000000001"   // nothing attempted
      "J507010314260651005005001"   // no such unit
      "J507010314260555005005001"   // no such lesson
      "J507010314260502005005001";  // sound
  folder.Write("RECORDS.DAT", whole + "J50701031426055100500500");
  LogInAs(1);
  EXPECT_EQ(Codes(5), "W: W  ");
  SavePracticeRecord({5, 3, 2, 1});
  EXPECT_EQ(folder.Read("RECORDS.DAT"), whole + "J507010314260503002001001");
}

TEST_F(RecordKeepingTest, ADiagnosticRecordReplacesTheStudentsEarlierOne) {
  const std::string a(30, 'A'), b(30, 'B'), c(30, 'C');
  for (const auto& [studentNum, chosen] : {std::pair(1, a), {2, a}, {1, b}}) {
    LogInAs(studentNum);
    SaveDiagnosticRecord(chosen, c);
  }
  EXPECT_THAT([&] { SaveDiagnosticRecord("A", c); },
              ThrowsMessage<ProgramStopped>(StrEq("Incorrect Record Length.")));
  EXPECT_EQ(folder.Read("Diag.dat"), "J50701031426" + b + c + "J50702031426" + a + c);
}

TEST_F(RecordKeepingTest, AnAppendOnlyFileIsAddedToAndItsLastDiagnosticRecordCounts) {
  const std::string practice = "J507010314260502005005001";
  const std::string a(30, 'A'), b(30, 'B'), c(30, 'C');
  folder.Write("RECORDS.DAT", practice);
  folder.Write("Diag.dat", "J50701031426" + a + c);
  {
    const AppendOnly records(folder.path / "RECORDS.DAT"), diagnostics(folder.path / "Diag.dat");
    if (!records.Holds() || !diagnostics.Holds()) GTEST_SKIP() << "no append-only attribute here";
    LogInAs(1);
    SaveTestRecord(TestKind::Lesson, {5, 3, 5, 4});
    SaveDiagnosticRecord(b, c);
  }
  EXPECT_EQ(folder.Read("RECORDS.DAT"), practice + "J507010314260553005004001");
  EXPECT_EQ(Codes(5), "W: WC ");
  LogInAs(1);
  EXPECT_EQ(Codes(5), "W: WC ");

  SaveDiagnosticRecord(a, a);
  EXPECT_EQ(folder.Read("Diag.dat"), "J50701031426" + a + c + "J50701031426" + a + a);
}

TEST_F(RecordKeepingTest, AnUnreadableFileIsNamedWithItsFolderAndTheReason) {
  const std::pair<std::string, std::function<void()>> readers[] = {
      {"RECORDS.DAT", [&] { LogInAs(1); }}};
  for (const auto& [name, read] : readers) {
    std::filesystem::create_directory(folder.path / name);
    EXPECT_THAT(read, ThrowsMessage<ProgramStopped>(StrEq("Failed in attempt to read file " + name +
                                                          " in " + folder.path.string() +
                                                          ": Not an ordinary file.")));
  }
}

// Written as lines, in an editor, the records do not follow one another as the program reads them.
TEST_F(RecordKeepingTest, RecordsWrittenByHandAreNamedAndNobodyLogsIn) {
  const std::string line = "J507010314260502005005001";
  const std::string files[] = {line + "\r\n" + line + "\r\n", line + "\n",
                               line.substr(2) + "\r\n" + line.substr(2) + "\r\n",
                               line + "\n" + line + line + line};
  const std::string why =
      "RECORDS.DAT holds line breaks, though its records must follow one another without them";
  for (const std::string& file : files) {
    folder.Write("RECORDS.DAT", file);
    EXPECT_EQ(LogIn({folder.path, {.classNum = 7, .studentNum = 1}}), why);
    EXPECT_FALSE(CurrentLogin());
    EXPECT_THAT(
        RecordsFaults(folder.path),
        testing::ElementsAre(why + ". No result can be saved in it until they are taken out."));
  }
  folder.Write("RECORDS.DAT", line + line);
  EXPECT_THAT(RecordsFaults(folder.path), testing::IsEmpty());
  EXPECT_EQ(LogIn({folder.path, {.classNum = 7, .studentNum = 1}}), std::nullopt);
  EXPECT_EQ(Codes(5), "W: W  ");
}

TEST_F(RecordKeepingTest, FilesOfRandomBytesDoNoHarm) {
  std::mt19937 random(1);
  for (int round = 0; round < 40; ++round) {
    // Every other round is all digits, so that the noise gets past the first checks.
    std::string noise(random() % 60'000, ' ');
    for (char& c : noise) c = static_cast<char>(round % 2 ? '0' + random() % 10 : random());
    for (std::size_t at = 0; at + 25 <= noise.size(); at += 50) noise.replace(at, 6, "J50701");
    for (const char* name : {"RECORDS.DAT", "STUDENTS.DAT", "CLASSES.DAT", "Diag.dat"}) {
      folder.Write(name, noise);
    }
    ReadSingleUserRoster(folder.path);
    ReadNetworkRoster(folder.path, 7);
    LogInAs(1);
    SaveDiagnosticRecord(std::string(30, 'A'), std::string(30, 'B'));
    SaveTestRecord(TestKind::Lesson, {2, 1, 5, 5});
    // Noise with line breaks is taken for a file written by hand, and left alone.
    const bool handWritten = noise.find_first_of("\r\n") != noise.npos;
    ASSERT_EQ(folder.Read("RECORDS.DAT"),
              handWritten ? noise
                          : noise.substr(0, noise.size() / 25 * 25) + "J507010314260251005005001");
  }
}

}  // namespace
}  // namespace trig
