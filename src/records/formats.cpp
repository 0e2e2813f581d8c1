#include "records/formats.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/fatal.h"
#include "base/text.h"

namespace trig {
namespace {

constexpr int kMaxCount = 999;
constexpr int kClassNameLength = 27;

std::string ZeroPadded(int number, int width) {
  const std::string digits = NumToStr(number);
  return std::string(std::max(0, width - Len(digits)), '0') + digits;
}

std::string BlankPadded(std::string_view text, int width) {
  return Text(text, Spaces(width - Len(text)));
}

std::string Count(int count) { return ZeroPadded(std::clamp(count, 0, kMaxCount), 3); }

std::string MonthDayYear(Date date) {
  return ZeroPadded(date.month, 2) + ZeroPadded(date.day, 2) + ZeroPadded(date.year % 100, 2);
}

std::string Checked(std::string record, const DataFile& file) {
  if (Len(record) != file.recordLength) Fatal("Incorrect Record Length.");
  return record;
}

// The number that the digits spell, and whether they are digits, one at least.
int Digits(std::string_view digits, bool& sound) {
  int number = 0;
  sound &= !digits.empty();
  for (const char digit : digits) {
    sound &= IsDigit(digit);
    number = number * 10 + (digit - '0');
  }
  return number;
}

// Takes a whole record's fields from left to right, and remembers whether all of them made sense,
// and what was wrong with the first of a list's fields that did not.
class Fields {
 public:
  explicit Fields(std::string_view record) : rest_(record) {}

  std::string_view Take(int width) {
    const std::string_view field(rest_.data(), width);
    rest_.remove_prefix(width);
    return field;
  }

  int Number(int width) { return Digits(Take(width), sound_); }

  int BlankPaddedNumber(int width, const char* field) {
    const std::string_view text = Take(width);
    bool sound = true;
    const int number = Digits(Trim(text), sound);
    if (sound) return number;
    Fault(field, "is not a number");
    return kUnreadable;
  }

  std::string Name(int width) {
    const std::string_view text = Take(width);
    aligned_ &= !IsDigit(text.back());
    const std::string_view name = Trim(text);
    if (name.empty()) Fault("name", "is blank");
    if (!std::ranges::all_of(name, [](unsigned char c) { return IsStorable(c); })) {
      Fault("name", "holds a control character");
    }
    return std::string(name);
  }

  std::string Password(int offset) {
    const std::string_view text = Take(Len(rest_));
    aligned_ &= text.empty() || !IsDigit(text.front());
    if (!std::ranges::all_of(UnscramblePassword(text, offset),
                             [](unsigned char c) { return IsStorable(c); })) {
      Fault("password", "holds a character that cannot be typed");
    }
    return std::string(text);
  }

  // Notes the fault, unless one was found before.
  void Fault(const char* field, const char* fault) {
    if (fault_.empty()) fault_ = Text("its ", field, " ", fault);
    sound_ = false;
  }

  bool Sound() const { return sound_; }
  bool Aligned() const { return aligned_; }
  const std::string& FirstFault() const { return fault_; }

 private:
  std::string_view rest_;
  bool sound_ = true;
  bool aligned_ = true;
  std::string fault_;
};

}  // namespace

std::string OwnerKey(const StudentEntry& student) {
  return kCourseCode + ZeroPadded(student.classNum, 2) + ZeroPadded(student.studentNum, 2);
}

namespace {

}  // namespace

std::string FormatResult(const StudentEntry& student, Date date, const ResultEntry& result) {
  const int unit = result.unitNum + (result.kind == ResultKind::UnitTest ? kTestMark : 0);
  const int lesson = result.lessonNum + (result.kind == ResultKind::LessonTest ? kTestMark : 0);
  return Checked(
      Text(OwnerKey(student), MonthDayYear(date), ZeroPadded(unit, 2), ZeroPadded(lesson, 2),
           Count(result.attempted), Count(result.correct), Count(result.minutes)),
      kRecordsFile);
}

std::string FormatDiagnostic(const StudentEntry& student, Date date, std::string_view chosenLetters,
                             std::string_view correctLetters) {
  return Checked(Text(OwnerKey(student), MonthDayYear(date), chosenLetters, correctLetters),
                 kDiagnosticFile);
}

std::string FormatSingleUserStudent(const StudentEntry& student) {
  return Checked(Text(BlankPadded(student.name, kMaxNameLength), ZeroPadded(student.classNum, 2),
                      BlankPadded(NumToStr(student.studentNum), 2)),
                 kSingleUserStudentsFile);
}

Parsed<StudentEntry> ParseStudent(std::string_view record, int passwordOffset) {
  Fields fields(record);
  StudentEntry student{.name = fields.Name(kMaxNameLength),
                       .classNum = fields.BlankPaddedNumber(2, "class number"),
                       .studentNum = fields.BlankPaddedNumber(2, "student number"),
                       .scrambledPassword = fields.Password(passwordOffset)};
  return {std::move(student), fields.FirstFault(), fields.Aligned()};
}

Parsed<ClassEntry> ParseClass(std::string_view record) {
  Fields fields(record);
  ClassEntry entry{.name = fields.Name(kClassNameLength),
                   .passingPercent = fields.BlankPaddedNumber(3, "passing grade"),
                   .classNum = fields.BlankPaddedNumber(2, "class number")};
  if (entry.passingPercent > 100) fields.Fault("passing grade", "is above 100");
  return {std::move(entry), fields.FirstFault(), fields.Aligned()};
}

ListLayout<StudentEntry> SingleUserStudentsList() {
  return {kSingleUserStudentsFile, [](std::string_view record) { return ParseStudent(record); }};
}

ListLayout<StudentEntry> NetworkStudentsList(int passwordOffset) {
  return {kNetworkStudentsFile, [passwordOffset](std::string_view record) {
            return ParseStudent(record, passwordOffset);
          }};
}

ListLayout<ClassEntry> ClassesList() { return {kClassesFile, ParseClass}; }

bool IsStorable(char32_t character) {
  return (character >= 0x20 && character < 0x7F) || (character >= 0xA0 && character <= 0xFF);
}

bool IsLetter(char c) {
  const int code = CharCode(c);
  return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
         (code >= 0xC0 && code != 0xD7 && code != 0xF7);
}

}  // namespace trig
