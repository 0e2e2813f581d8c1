#include "records/record_keeping.h"

#include <gmock/gmock.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <random>

#include "base/curriculum.h"
#include "base/text.h"
#include "harness/temp_folder.h"
#include "harness/virtual_host.h"
#include "records/result_decoding.h"
#include "records/roster.h"
#include "records/saving.h"
#include "support/append_only.h"
#include "support/failing_disk.h"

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

// Written as lines, in an editor, the records do not follow one another as the program reads them.
TEST_F(RecordKeepingTest, RecordsWrittenByHandAreNamedAndNobodyLogsIn) {
  const std::string line = "J507010314260502005005001";
  const std::string files[] = {line + "\r\n" + line + "\r\n", line + "\n",
                               line.substr(2) + "\r\n" + line.substr(2) + "\r\n",
                               line + "\n" + line + line + line, "\n"};
  const std::string why =
      "RECORDS.DAT holds line breaks, though its records must follow one another without them";
  for (const std::string& file : files) {
    folder.Write("RECORDS.DAT", file);
    EXPECT_EQ(LogIn({folder.path, {.classNum = 7, .studentNum = 1}}),
              "RECORDS.DAT in " + folder.path.string() + why.substr(11));
    EXPECT_FALSE(CurrentLogin());
    EXPECT_THAT(
        ReadResultFiles(folder.path).Faults(),
        testing::ElementsAre(why + ". No result can be saved in it until they are taken out."));
  }
  folder.Write("RECORDS.DAT", line + line);
  EXPECT_THAT(ReadResultFiles(folder.path).Faults(), testing::IsEmpty());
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
    // Noise with line breaks is taken for a file written by hand, and left alone, and so is a torn
    // record after others that do not stand in step: every other one begins with a digit.
    const bool handWritten = noise.find_first_of("\r\n") != noise.npos;
    const bool outOfStep = noise.size() % 25 != 0 && noise.size() >= 50;
    ASSERT_EQ(folder.Read("RECORDS.DAT"),
              handWritten || outOfStep
                  ? noise
                  : noise.substr(0, noise.size() / 25 * 25) + "J507010314260251005005001");
  }
}

std::string ZeroPadded(int number, std::size_t width) {
  const std::string digits = std::to_string(number);
  return std::string(width - digits.size(), '0') + digits;
}

// A login reads many records at once where they are all well formed, and one by one where they are
// not, and a long file in parts at once: all must give what reading each record by itself gives.
TEST_F(RecordKeepingTest, ManyRecordsGiveEachStudentWhatTheirRecordsSayOneByOne) {
  std::mt19937 random(7);
  const auto any = [&random](std::initializer_list<int> choices) {
    return *(choices.begin() + random() % choices.size());
  };
  std::string file;
  for (int i = 0; i < 170'000; ++i) {  // enough to be read in parts
    std::string record = Text("J5", ZeroPadded(any({7, 7, 7, 8}), 2), ZeroPadded(random() % 100, 2),
                              "031426", ZeroPadded(any({1, 2, 5, 6, 51, 52, 56, 0, 99}), 2),
                              ZeroPadded(any({1, 2, 3, 6, 7, 51, 53, 57, 0}), 2),
                              ZeroPadded(random() % 12, 3), ZeroPadded(random() % 13, 3), "001");
    // Now and then a byte that a reading a digit at a time might take for one.
    if (random() % 25 == 0) record[random() % record.size()] = ":/;@ xJ"[random() % 7];
    file += record;
  }
  folder.Write("RECORDS.DAT", file);
  const ResultFiles files = ReadResultFiles(folder.path);

  std::map<int, LessonStatus> expected;
  for (std::size_t at = 0; at < file.size(); at += 25) {
    const std::string_view record = std::string_view(file).substr(at, 25);
    const auto owner = OwnerOf(record);
    if (!owner || owner->classNum != 7) continue;
    LessonStatus& status = expected[owner->studentNum];
    if (const auto result = ParseResult(record)) status.Add(*result);
  }
  std::vector<int> taken;
  for (const auto& [studentNum, status] : expected) {
    taken.push_back(studentNum);
    const LessonStatus read = files.StatusOf({.classNum = 7, .studentNum = studentNum}, 60);
    for (int unitNum = 1; unitNum <= std::ssize(Curriculum()); ++unitNum) {
      for (int lessonNum = 1; lessonNum <= std::ssize(UnitAt(unitNum).lessons); ++lessonNum) {
        ASSERT_EQ(read.OfLesson(unitNum, lessonNum), status.OfLesson(unitNum, lessonNum))
            << "student " << studentNum << ", lesson " << unitNum << "." << lessonNum;
      }
    }
  }
  EXPECT_EQ(files.StudentNumsInResults(7).taken, taken);
}

// A long RECORDS.DAT is read in parts at once, and judged as the one file that it is.
TEST_F(RecordKeepingTest, ALongFileIsReadInPartsAndJudgedAsAWhole) {
  std::string many;
  for (int i = 0; i < 200'000; ++i) many += "J507010314260502005005001";  // enough for four parts
  const auto edited = [&many](double where, int erased, const std::string& put) {
    return std::string(many).replace(std::size_t(many.size() * where) / 25 * 25, erased, put);
  };
  const struct {
    std::string file, why;
  } cases[] = {
      {many + "J5070103", ""},
      {edited(0.1, 0, "\r\n"), "holds line breaks"},
      {edited(0.9, 0, "\n"), "holds line breaks"},
      // One record a character short, and a later one a character long, in the second part.
      {edited(0.4, 0, "0").erase(std::size_t(many.size() * 0.3) / 25 * 25, 1) + "J5",
       "they do not follow one another in step"},
  };
  for (const auto& [file, why] : cases) {
    folder.Write("RECORDS.DAT", file);
    const auto refusal = LogIn({folder.path, {.classNum = 7, .studentNum = 1}});
    if (why.empty()) {
      EXPECT_EQ(refusal, std::nullopt);
      EXPECT_EQ(Codes(5), "W: W  ");
      SavePracticeRecord({5, 3, 2, 1});
      EXPECT_TRUE(folder.Read("RECORDS.DAT") == many + "J507010314260503002001001");
    } else {
      EXPECT_THAT(refusal, testing::Optional(testing::HasSubstr(why)));
      EXPECT_TRUE(folder.Read("RECORDS.DAT") == file);
    }
  }
}

// A teacher's editor may break a line anywhere while a student works. Nothing is then written into
// the file, whether the break is at its start, after a record or at its end.
TEST_F(RecordKeepingTest, ALineBreakPutInWhileAStudentWorksIsNeverWrittenOverOrInto) {
  const std::string first = "J507020314260502005005001", second = "J507020314260553005004001";
  const std::string a(30, 'A'), c(30, 'C');
  const std::string diagnostic = "J50702031426" + a + c;
  const std::string edits[] = {"\n" + first + second, first + "\n" + second, first + second + "\n",
                               first + "\r\n" + second + "\r\n"};
  for (const std::string& edited : edits) {
    folder.Write("RECORDS.DAT", first + second);
    folder.Write("Diag.dat", diagnostic);
    LogInAs(1);
    folder.Write("RECORDS.DAT", edited);
    EXPECT_THAT(
        [] {
          SavePracticeRecord({5, 3, 2, 1});
        },
        ThrowsMessage<ProgramStopped>(
            testing::HasSubstr("RECORDS.DAT in " + folder.path.string() + " holds line breaks")));
    EXPECT_EQ(folder.Read("RECORDS.DAT"), edited);

    std::string editedDiagnostic = edited;
    editedDiagnostic.replace(editedDiagnostic.find(first), first.size(), diagnostic);
    editedDiagnostic.erase(editedDiagnostic.find(second), second.size());
    folder.Write("Diag.dat", editedDiagnostic);
    EXPECT_THAT(WhyDiagnosticUnsavable(), testing::Optional(testing::HasSubstr("line breaks")));
    EXPECT_THAT([&] { SaveDiagnosticRecord(c, a); },
                ThrowsMessage<ProgramStopped>(testing::HasSubstr("holds line breaks")));
    EXPECT_EQ(folder.Read("Diag.dat"), editedDiagnostic);
  }
}

// A save that was killed leaves whole records and the first bytes of one, which the next record
// writes over. Anything else was not left by a save.
TEST_F(RecordKeepingTest, OnlyATornRecordThatASaveLeftIsWrittenOver) {
  const std::string whole = "J507010314260502005005001K207010314260502005005001";
  const std::string named = "RECORDS.DAT in " + folder.path.string() + " ";
  const struct {
    std::string file, why;
  } cases[] = {
      {whole + "J5070103", ""},
      {whole + "K", ""},
      {whole + "1", named + "ends in 1 characters that are not the beginning of one of its "
                            "25-character records"},
      {whole + "J5x", named + "ends in 3 characters that are not the beginning of one of its "
                              "25-character records"},
      // One record a character short puts the next out of step.
      {whole.substr(1) + whole + "J5",
       named + "is not a whole number of its 25-character records, and they do not follow one "
               "another in step, as when a record of another length was written by hand"},
  };
  for (const auto& [file, why] : cases) {
    folder.Write("RECORDS.DAT", file);
    const auto refusal = LogIn({folder.path, {.classNum = 7, .studentNum = 1}});
    if (why.empty()) {
      EXPECT_EQ(refusal, std::nullopt) << file;
      SavePracticeRecord({5, 3, 2, 1});
      EXPECT_EQ(folder.Read("RECORDS.DAT"), whole + "J507010314260503002001001") << file;
    } else {
      EXPECT_EQ(refusal, why) << file;
      EXPECT_THAT(ReadResultFiles(folder.path).Faults(),
                  testing::ElementsAre(testing::HasSubstr("No result can be saved in it")));
      EXPECT_EQ(folder.Read("RECORDS.DAT"), file);
    }
  }
}

// A directory or a pipe in the file's place: students work without saving, and the program goes on.
TEST_F(RecordKeepingTest, AnUnreadableRecordsFileIsNamedAndTheProgramGoesOn) {
  const std::string named = "RECORDS.DAT in " + folder.path.string();
  for (const bool pipe : {false, true}) {
    std::filesystem::remove_all(folder.path / "RECORDS.DAT");
    if (pipe) {
      ASSERT_EQ(mkfifo((folder.path / "RECORDS.DAT").c_str(), 0666), 0);
    } else {
      std::filesystem::create_directory(folder.path / "RECORDS.DAT");
    }
    EXPECT_THAT(ReadResultFiles(folder.path).Faults(),
                testing::ElementsAre(named + " cannot be read (Not an ordinary file), so no "
                                             "result can be saved in it."));
    EXPECT_EQ(LogIn({folder.path, {.classNum = 7, .studentNum = 1}}),
              named + " cannot be read (Not an ordinary file)");
    EXPECT_FALSE(CurrentLogin());
  }
}

// Another computer adds records while the login reads them.
TEST_F(RecordKeepingTest, AFileThatGrowsWhileItIsReadIsReadWithoutFault) {
  const std::string practice = "J507010314260502005005001", test = "J507010314260553005004001";
  std::string file;
  for (int i = 0; i < 10; ++i) file += practice;
  folder.Write("RECORDS.DAT", file);
  WhileReading([&] { std::ofstream(folder.path / "RECORDS.DAT", std::ios::app) << test; });
  const auto refusal = LogIn({folder.path, {.classNum = 7, .studentNum = 1}});
  WhileReading({});
  EXPECT_EQ(refusal, std::nullopt);
  EXPECT_EQ(Codes(5), "W: W  ");
  SavePracticeRecord({5, 3, 2, 1});
  EXPECT_EQ(folder.Read("RECORDS.DAT").substr(folder.Read("RECORDS.DAT").size() - 25),
            "J507010314260503002001001");
}

// The superuser may write any file, so the files are made unwritable to another user.
TEST_F(RecordKeepingTest, WhyRecordsCannotBeWrittenIsSaid) {
  const std::filesystem::path records = folder.path / "RECORDS.DAT";
  const std::filesystem::path gone = folder.path / "gone";
  const std::string named = "RECORDS.DAT in " + folder.path.string() + " cannot be written, since ";
  const struct {
    std::function<void()> make;
    std::string why;
  } cases[] = {
      {[&] {
         folder.Write("RECORDS.DAT", "");
         permissions(records,
                     std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
       },
       "the file is read-only"},
      {[&] {
         permissions(folder.path, std::filesystem::perms::owner_all |
                                      std::filesystem::perms::others_read |
                                      std::filesystem::perms::others_exec);
       },
       "its folder is read-only"},
      {[&] { std::filesystem::create_symlink(gone / "RECORDS.DAT", records); },
       Text("it is a link to ", (gone / "RECORDS.DAT").string(), ", and ", gone.string(),
            " is gone")},
  };
  for (const auto& [make, why] : cases) {
    std::filesystem::remove(records);
    permissions(folder.path, std::filesystem::perms::all);
    make();
    const pid_t child = fork();
    if (child == 0) {
      constexpr gid_t kNobody = 65534;
      if (geteuid() == 0 &&
          (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
        _exit(3);
      }
      _exit(LogIn({folder.path, {.classNum = 7, .studentNum = 1}}) == named + why ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << why;
  }
  permissions(folder.path, std::filesystem::perms::all);
}

// A save that cannot flush the record that replaced the student's earlier one puts that one back.
TEST_F(RecordKeepingTest, AFailedDiagnosticSavePutsTheEarlierResultBack) {
  const std::string a(30, 'A'), b(30, 'B'), c(30, 'C');
  const std::string earlier = "J50701031426" + a + c + "J50702031426" + a + c;
  folder.Write("Diag.dat", earlier);
  LogInAs(1);
  FailNextFlushes(1'000'000);
  EXPECT_THAT([&] { SaveDiagnosticRecord(b, c); },
              ThrowsMessage<ProgramStopped>(testing::HasSubstr("after 45 seconds")));
  FailNextFlushes(0);
  EXPECT_EQ(folder.Read("Diag.dat"), earlier);
}

}  // namespace
}  // namespace trig
