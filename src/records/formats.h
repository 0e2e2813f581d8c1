#pragma once

#include <functional>
#include <cstdint>
#include <cstring>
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
// The class and student numbers of a result or diagnostic record of this course, if it is one.
struct Owner {
  int classNum;
  int studentNum;
};
inline std::optional<Owner> OwnerOf(std::string_view record);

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

// Each takes one whole record. A result's unit and lesson need not be in the curriculum, and a
// result that cannot be parsed gives nothing.
inline std::optional<ResultEntry> ParseResult(std::string_view record);
// A network student's password must unscramble, with the offset, into characters that can be
// typed. A record of the single-user list has no password.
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

// These two are defined here, to be inlined where a login reads a million records.

inline constexpr char kCourseCode[] = "J5";
inline constexpr int kTestMark = 50;  // added to the unit of a unit test, the lesson of a lesson test

namespace record_parts {

inline int DigitsAt(std::string_view bytes, std::size_t at, int width) {
  int number = 0;
  for (int each = 0; each < width; ++each) number = number * 10 + (bytes[at + each] - '0');
  return number;
}

// Eight bytes at a time: a byte below '0' borrows, and one above '9' carries, into its top bit.
inline bool AllDigits(std::string_view bytes) {
  if (bytes.size() < 8) {
    bool digits = true;
    for (const char c : bytes) digits &= IsDigit(c);
    return digits;
  }
  constexpr std::uint64_t kBelow = 0x3030303030303030, kAbove = 0x4646464646464646,
                          kTopBits = 0x8080808080808080;
  const auto outside = [&bytes](std::size_t from) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + from, sizeof word);
    return ((word + kAbove) | (word - kBelow)) & kTopBits;
  };
  // The last eight may overlap the eight before them.
  std::uint64_t any = outside(bytes.size() - 8);
  for (std::size_t at = 0; at + 8 < bytes.size(); at += 8) any |= outside(at);
  return any == 0;
}

}  // namespace record_parts

std::optional<Owner> OwnerOf(std::string_view record) {
  using record_parts::DigitsAt;
  constexpr std::string_view kCourse = kCourseCode;
  if (record.size() < kCourse.size() + 4 || record[0] != kCourse[0] || record[1] != kCourse[1]) {
    return {};
  }
  const std::string_view numbers = record.substr(kCourse.size(), 4);
  if (!record_parts::AllDigits(numbers)) return {};
  return Owner{.classNum = DigitsAt(numbers, 0, 2), .studentNum = DigitsAt(numbers, 2, 2)};
}

std::optional<ResultEntry> ParseResult(std::string_view record) {
  using record_parts::DigitsAt;
  // After the owner, a date and five counts, every one of them in digits.
  constexpr std::size_t kDateAt = 6, kUnitAt = 12, kLessonAt = 14, kAttemptedAt = 16,
                        kCorrectAt = 19, kMinutesAt = 22;
  if (!record_parts::AllDigits(record.substr(kDateAt))) return {};
  ResultEntry result{.unitNum = DigitsAt(record, kUnitAt, 2),
                     .lessonNum = DigitsAt(record, kLessonAt, 2),
                     .attempted = DigitsAt(record, kAttemptedAt, 3),
                     .correct = DigitsAt(record, kCorrectAt, 3),
                     .minutes = DigitsAt(record, kMinutesAt, 3)};
  if (result.attempted == 0 || result.correct > result.attempted) return {};
  if (result.unitNum > kTestMark) {
    result.kind = ResultKind::UnitTest;
    result.unitNum -= kTestMark;
  } else if (result.lessonNum > kTestMark) {
    result.kind = ResultKind::LessonTest;
    result.lessonNum -= kTestMark;
  }
  return result;
}

}  // namespace trig
