#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/host.h"

// The records of the data files, as docs/data-files.md lays them out. All text is Latin-1. What
// cannot be parsed gives nothing.
namespace trig {

struct DataFile {
  const char* name;
  int recordLength;
};

inline constexpr DataFile kRecordsFile{"RECORDS.DAT", 25};
inline constexpr DataFile kDiagnosticFile{"Diag.dat", 72};
inline constexpr DataFile kSingleUserStudentsFile{"STUDENTS.DAT", 25};
inline constexpr DataFile kNetworkStudentsFile{"STUDENTS.DAT", 31};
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

std::string FormatResult(const StudentEntry& student, Date date, const ResultEntry& result);
std::string FormatDiagnostic(const StudentEntry& student, Date date, std::string_view chosenLetters,
                             std::string_view correctLetters);
std::string FormatSingleUserStudent(const StudentEntry& student);

// Each takes one whole record. A result's unit and lesson need not be in the curriculum.
std::optional<ResultEntry> ParseResult(std::string_view record);
std::optional<StudentEntry> ParseStudent(std::string_view record);
std::optional<ClassEntry> ParseClass(std::string_view record);

// Latin-1, and no control character.
bool IsStorable(char32_t character);

}  // namespace trig
