#include "records/formats.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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

// Eight characters at once: digits are those from 0x30 that are still below 0x40 with 6 added.
bool AreEightDigits(const char* text) {
  constexpr std::uint64_t kEach = 0x0101010101010101;
  std::uint64_t bytes;
  std::memcpy(&bytes, text, sizeof bytes);
  const auto inThirties = [](std::uint64_t x) { return (x & 0xF0 * kEach) == 0x30 * kEach; };
  return inThirties(bytes) && inThirties(bytes + 6 * kEach);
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
  // A login may parse a million of these, so all from the date on is checked in one go.
  if (!AreEightDigits(&record[6]) || !AreEightDigits(&record[14]) || !AreEightDigits(&record[17])) {
    return {};
  }
  const auto two = [record](int at) { return (record[at] - '0') * 10 + (record[at + 1] - '0'); };
  const auto three = [=](int at) { return two(at) * 10 + (record[at + 2] - '0'); };
  ResultEntry result{.unitNum = two(12),
                     .lessonNum = two(14),
                     .attempted = three(16),
                     .correct = three(19),
                     .minutes = three(22)};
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
