#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host.h"

// The records of the data files, as docs/data-files.md lays them out. All text is Latin-1.
namespace trig {

struct DataFile {
  const char* name;
  int recordLength;
  int passwordAt = 0;  // where a record's password begins, in a list that holds one
  // What a record's first bytes hold, by which a reading sees whether records stand in step: '#'
  // a digit, 'A' a character other than a digit, '.' any character that a record may hold. Any
  // shift of the records puts one of them out of place.
  const char* layout = nullptr;
};

inline constexpr DataFile kRecordsFile{.name = "RECORDS.DAT",
                                       .recordLength = 25,
                                       .layout = "A.##########"};
inline constexpr DataFile kDiagnosticFile{
    .name = "Diag.dat",
    .recordLength = 72,
    .layout = "A.##########AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"};
inline constexpr DataFile kSingleUserStudentsFile{"STUDENTS.DAT", 25};
inline constexpr DataFile kNetworkStudentsFile{"STUDENTS.DAT", 31, 25};
inline constexpr DataFile kClassesFile{"CLASSES.DAT", 32};

inline constexpr int kSingleUserClassNum = 99;
inline constexpr int kMaxStudentNum = 99;
inline constexpr int kMaxNameLength = 21;
inline constexpr int kDefaultPassingPercent = 60;

enum class ResultKind { Practice, LessonTest, UnitTest };

struct ResultEntry {
  ResultKind kind = ResultKind::Practice;
  int unitNum = 0;
  int lessonNum = 0;
  int attempted = 0;
  int correct = 0;
  int minutes = 0;
  bool operator==(const ResultEntry&) const = default;
};

struct StudentEntry {
  std::string name;
  int classNum = kSingleUserClassNum;
  int studentNum = 0;
  std::string scrambledPassword;
};

struct ClassEntry {
  std::string name;
  int passingPercent = kDefaultPassingPercent;
  int classNum = 0;
};

// How every result and diagnostic record of this student in this course begins.
std::string OwnerKey(const StudentEntry& student);
// The class and student numbers of a result or diagnostic record of this course.
struct Owner {
  int classNum;
  int studentNum;

  static constexpr int kCount = 100 * 100;
  // Each owner's own, from 0 to kCount - 1.
  int Index() const { return classNum * 100 + studentNum; }
};

std::string FormatResult(const StudentEntry& student, Date date, const ResultEntry& result);
std::string FormatDiagnostic(const StudentEntry& student, Date date, std::string_view chosenLetters,
                             std::string_view correctLetters);
std::string FormatSingleUserStudent(const StudentEntry& student);

// A number of a list's record that cannot be read.
inline constexpr int kUnreadable = -1;

// A record of a list: as much of its entry as could be read, and what is wrong with the rest, as
// in "its name is blank". The teacher who wrote the list is told.
template <typename Entry>
struct Parsed {
  Entry entry;
  std::string fault;
  // Whether its numbers are bounded as in a record read from its own place: no digit touches them
  // from either side. A record read a character or two off its place, where the list is out of
  // step, seldom is.
  bool aligned = true;
  bool Readable() const { return fault.empty(); }
};

// Each takes one whole record. A network student's password must unscramble, with the offset,
// into characters that can be typed. A record of the single-user list has no password.
Parsed<StudentEntry> ParseStudent(std::string_view record, int passwordOffset = 0);
Parsed<ClassEntry> ParseClass(std::string_view record);

// Latin-1, and no control character.
bool IsStorable(char32_t character);

// A letter of Latin-1, with which a name begins.
bool IsLetter(char c);

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A list's file, and how its records are read.
template <typename Entry>
struct ListLayout {
  DataFile file;
  std::function<Parsed<Entry>(std::string_view record)> parse;
};

ListLayout<StudentEntry> SingleUserStudentsList();
ListLayout<StudentEntry> NetworkStudentsList(int passwordOffset);
ListLayout<ClassEntry> ClassesList();

// How a result or diagnostic record of this course begins, before its owner.
inline constexpr char kCourseCode[] = "J5";
inline constexpr int kTestMark =
    50;  // added to the unit of a unit test, the lesson of a lesson test

}  // namespace trig
