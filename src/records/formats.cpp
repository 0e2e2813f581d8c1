#include "records/formats.h"

#include <algorithm>

#include "base/fatal.h"
#include "base/text.h"

namespace trig {
namespace {

constexpr char kCourseCode[] = "J5";
constexpr int kTestMark = 50;  // added to the unit of a unit test and the lesson of a lesson test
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

// Takes a whole record's fields from left to right, and remembers whether all of them made sense.
class Fields {
 public:
  explicit Fields(std::string_view record) : rest_(record) {}

  std::string_view Take(int width) {
    const std::string_view field(rest_.data(), width);
    rest_.remove_prefix(width);
    return field;
  }

  int Number(int width) { return Digits(Take(width)); }
  int BlankPaddedNumber(int width) { return Digits(Trim(Take(width))); }

  std::string Name(int width) {
    const std::string_view name = Trim(Take(width));
    sound_ &= !name.empty() && std::ranges::all_of(name, [](unsigned char character) {
      return IsStorable(character);
    });
    return std::string(name);
  }

  std::string_view Rest() const { return rest_; }
  bool Sound() const { return sound_; }

 private:
  int Digits(std::string_view digits) {
    int number = 0;
    sound_ &= !digits.empty();
#pragma GCC unroll 6  // a login may parse a million records
    for (const char digit : digits) {
      sound_ &= digit >= '0' && digit <= '9';
      number = number * 10 + (digit - '0');
    }
    return number;
  }

  std::string_view rest_;
  bool sound_ = true;
};

}  // namespace

std::string OwnerKey(const StudentEntry& student) {
  return kCourseCode + ZeroPadded(student.classNum, 2) + ZeroPadded(student.studentNum, 2);
}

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

std::optional<ResultEntry> ParseResult(std::string_view record) {
  Fields fields(record);
  fields.Take(6);    // the owner
  fields.Number(6);  // the date
  ResultEntry result{.unitNum = fields.Number(2),
                     .lessonNum = fields.Number(2),
                     .attempted = fields.Number(3),
                     .correct = fields.Number(3),
                     .minutes = fields.Number(3)};
  if (!fields.Sound() || result.attempted == 0 || result.correct > result.attempted) return {};
  if (result.unitNum > kTestMark) {
    result.kind = ResultKind::UnitTest;
    result.unitNum -= kTestMark;
  } else if (result.lessonNum > kTestMark) {
    result.kind = ResultKind::LessonTest;
    result.lessonNum -= kTestMark;
  }
  return result;
}

std::optional<StudentEntry> ParseStudent(std::string_view record) {
  Fields fields(record);
  StudentEntry student{.name = fields.Name(kMaxNameLength),
                       .classNum = fields.BlankPaddedNumber(2),
                       .studentNum = fields.BlankPaddedNumber(2),
                       .scrambledPassword = std::string(fields.Rest())};
  if (!fields.Sound()) return {};
  return student;
}

std::optional<ClassEntry> ParseClass(std::string_view record) {
  Fields fields(record);
  ClassEntry entry{.name = fields.Name(kClassNameLength),
                   .passingPercent = fields.BlankPaddedNumber(3),
                   .classNum = fields.BlankPaddedNumber(2)};
  if (!fields.Sound() || entry.passingPercent > 100) return {};
  return entry;
}

bool IsStorable(char32_t character) {
  return (character >= 0x20 && character < 0x7F) || (character >= 0xA0 && character <= 0xFF);
}

}  // namespace trig
