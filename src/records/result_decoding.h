#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "records/formats.h"

// The records of RECORDS.DAT and Diag.dat, read where they lie. A login reads millions of them, so
// all of this is inlined, and a record is read eight bytes at a time.
namespace trig {

// The class and student numbers of a result or diagnostic record of this course, if it is one.
inline std::optional<Owner> OwnerOf(std::string_view record);

// A result record's result. Its unit and lesson need not be in the curriculum, and a record that
// cannot be parsed gives nothing.
inline std::optional<ResultEntry> ParseResult(std::string_view record);

// A result's kind, unit and lesson, from the unit and lesson that its record gives.
inline ResultEntry ResultOfCodes(int unitCode, int lessonCode) {
  if (unitCode > kTestMark) {
    return {.kind = ResultKind::UnitTest, .unitNum = unitCode - kTestMark, .lessonNum = lessonCode};
  }
  if (lessonCode > kTestMark) {
    return {
        .kind = ResultKind::LessonTest, .unitNum = unitCode, .lessonNum = lessonCode - kTestMark};
  }
  return {.kind = ResultKind::Practice, .unitNum = unitCode, .lessonNum = lessonCode};
}

// A word of a record is eight of its bytes, each less '0', so that a digit's byte holds its value.
namespace record_parts {

static_assert(std::endian::native == std::endian::little, "a word's first byte is its lowest");

inline constexpr std::uint64_t kEachByte = 0x0101010101010101;

// The bytes from `at` on, as many as the record holds up to a word's.
template <typename Word = std::uint64_t>
Word DigitsFrom(std::string_view record, std::size_t at) {
  Word word = 0;
  if (record.size() >= at + sizeof word) {
    std::memcpy(&word, record.data() + at, sizeof word);  // a single load
  } else {
    std::memcpy(&word, record.data() + at, record.size() - at);
  }
  return word - static_cast<Word>('0' * kEachByte);
}

// Whether every byte of the word held a digit. A byte below '0' borrows from the byte after it,
// which may then look wrong too: a whole word is judged, never a part of one.
template <typename Word>
bool AllDigits(Word digits) {
  const auto everyByte = static_cast<Word>(kEachByte);
  return (((digits + 0x76 * everyByte) | digits) & 0x80 * everyByte) == 0;
}

template <typename Word>
int Byte(Word word, int at) {
  return static_cast<int>((word >> 8 * at) & 0xFF);
}

// Each pair of digits, from the word's first byte on, as one number in the pair's first byte.
template <typename Word>
Word Pairs(Word digits) {
  return (digits * 10 + (digits >> 8)) & static_cast<Word>(0x00FF00FF00FF00FF);
}

// The owner's class and student numbers follow the course's code.
inline constexpr std::size_t kOwnerAt = std::string_view(kCourseCode).size();

// The Owner::Index of a record whose owner is in digits.
[[gnu::always_inline]] inline int OwnerIndexOfDigits(std::string_view record) {
  const auto pairs = Pairs(DigitsFrom<std::uint32_t>(record, kOwnerAt));
  return Byte(pairs, 0) * 100 + Byte(pairs, 2);
}

// The Owner::Index of a record of this course, or -1 where it is none.
[[gnu::always_inline]] inline int OwnerIndexOf(std::string_view record) {
  if (record.size() < kOwnerAt + 4 || !record.starts_with(kCourseCode)) return -1;
  if (!AllDigits(DigitsFrom<std::uint32_t>(record, kOwnerAt))) return -1;
  return OwnerIndexOfDigits(record);
}

// A result record's fields after its owner and date.
struct ResultFields {
  int unitCode;
  int lessonCode;
  int attempted;
  int correct;
  int minutes;

  // Whether the counts could be true: no result is saved for an activity without problems.
  bool Counted() const { return attempted > 0 && correct <= attempted; }
};

// After the owner come a date and five counts, in the record's bytes 6 to 24. This reads a record
// that holds digits there.
[[gnu::always_inline]] inline ResultFields ResultFieldsOfDigits(std::string_view record) {
  const std::uint64_t lesson = Pairs(DigitsFrom(record, 12)), counts = DigitsFrom(record, 16),
                      countPairs = Pairs(counts), last = DigitsFrom(record, 17);
  return {.unitCode = Byte(lesson, 0),
          .lessonCode = Byte(lesson, 2),
          .attempted = Byte(countPairs, 0) * 10 + Byte(counts, 2),
          .correct = Byte(counts, 3) * 100 + Byte(countPairs, 4),
          .minutes = Byte(last, 5) * 100 + Byte(Pairs(last), 6)};
}

// The fields of a whole result record, where they are digits and their counts could be true.
[[gnu::always_inline]] inline std::optional<ResultFields> ResultFieldsOf(std::string_view record) {
  if (std::ssize(record) != kRecordsFile.recordLength) return {};
  for (const std::size_t at : {6, 12, 17}) {  // these words cover the bytes from 6 to the end
    if (!AllDigits(DigitsFrom(record, at))) return {};
  }
  const ResultFields fields = ResultFieldsOfDigits(record);
  if (!fields.Counted()) return {};
  return fields;
}

// How many result records WellFormed looks at, as many as fill whole 16-byte words.
inline constexpr int kResultsAtOnce = 16;

// Whether each of the kResultsAtOnce result records from `records` begins with the course's code
// and holds digits everywhere else, as each record that this program writes does. It goes byte by
// byte, with no branch, so that the compiler can take sixteen bytes at a time.
[[gnu::always_inline]] inline bool WellFormed(const char* records) {
  constexpr int kLength = kResultsAtOnce * kRecordsFile.recordLength;
  // Each byte may lie from `low` to `low + span`.
  struct Pattern {
    std::array<unsigned char, kLength> low, span;
  };
  static constexpr Pattern kPattern = [] {
    Pattern pattern;
    for (int at = 0; at < kLength; ++at) {
      const int inRecord = at % kRecordsFile.recordLength;
      const bool code = inRecord < static_cast<int>(kOwnerAt);
      pattern.low[at] = code ? kCourseCode[inRecord] : '0';
      pattern.span[at] = code ? 0 : 9;
    }
    return pattern;
  }();
  unsigned char outside = 0;
#pragma GCC unroll 4
  for (int at = 0; at < kLength; ++at) {
    const auto offset = static_cast<unsigned char>(records[at] - kPattern.low[at]);
    outside |= std::max(offset, kPattern.span[at]) - kPattern.span[at];
  }
  return outside == 0;
}

}  // namespace record_parts

std::optional<Owner> OwnerOf(std::string_view record) {
  const int index = record_parts::OwnerIndexOf(record);
  if (index < 0) return {};
  return Owner{.classNum = index / 100, .studentNum = index % 100};
}

std::optional<ResultEntry> ParseResult(std::string_view record) {
  const auto fields = record_parts::ResultFieldsOf(record);
  if (!fields) return {};
  ResultEntry result = ResultOfCodes(fields->unitCode, fields->lessonCode);
  result.attempted = fields->attempted;
  result.correct = fields->correct;
  result.minutes = fields->minutes;
  return result;
}

}  // namespace trig
