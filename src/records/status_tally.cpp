#include "records/status_tally.h"

#include "records/result_decoding.h"

namespace trig {

StatusTally::StatusTally()
    : lessonOfCodes_(&LessonOfCodes()),
      lessonCount_(LessonStatus::LessonCount()),
      firstOf_(Owner::kCount, -1) {}

const StatusTally::LessonsByCode& StatusTally::LessonOfCodes() {
  static const LessonsByCode lessons = [] {
    LessonsByCode lessons;
    for (int unitCode = 0; unitCode < 100; ++unitCode) {
      for (int lessonCode = 0; lessonCode < 100; ++lessonCode) {
        const ResultEntry result = ResultOfCodes(unitCode, lessonCode);
        lessons[unitCode * 100 + lessonCode] = {
            .place = LessonStatus::PlaceOf(result.unitNum, result.lessonNum),
            .test = result.kind != ResultKind::Practice};
      }
    }
    return lessons;
  }();
  return lessons;
}

[[gnu::always_inline]] inline void StatusTally::TakeWellFormed(std::string_view record) {
  const int first = FirstOf(record_parts::OwnerIndexOfDigits(record));
  const record_parts::ResultFields fields = record_parts::ResultFieldsOfDigits(record);
  if (fields.Counted()) Add(first, fields);
}

[[gnu::always_inline]] inline void StatusTally::TakeAny(std::string_view record) {
  const int owner = record_parts::OwnerIndexOf(record);
  if (owner < 0) return;
  // A record that cannot be parsed still keeps its student's number from a newcomer.
  const int first = FirstOf(owner);
  if (const auto fields = record_parts::ResultFieldsOf(record)) Add(first, *fields);
}

[[gnu::always_inline]] inline int StatusTally::FirstOf(int owner) {
  int& first = firstOf_[owner];
  if (first < 0) {
    first = static_cast<int>(progress_.size());
    progress_.resize(progress_.size() + lessonCount_);
  }
  return first;
}

[[gnu::always_inline]] inline void StatusTally::Add(int first,
                                                    const record_parts::ResultFields& fields) {
  const Lesson lesson = (*lessonOfCodes_)[fields.unitCode * 100 + fields.lessonCode];
  if (lesson.place < 0) return;
  progress_[first + lesson.place].Take(lesson.test, fields.attempted, fields.correct);
}

void StatusTally::Take(std::string_view records) {
  using namespace record_parts;
  constexpr std::size_t kLength = kRecordsFile.recordLength;
  constexpr std::size_t kAtOnce = kResultsAtOnce * kLength;
  const char* record = records.data();
  const char* const end = record + records.size() / kLength * kLength;
  // What this program wrote is seen to be well formed many records at a time, and then each of
  // them is read without a check of its own.
  while (static_cast<std::size_t>(end - record) >= kAtOnce) {
    const bool wellFormed = WellFormed(record);
    for (int each = 0; each < kResultsAtOnce; ++each, record += kLength) {
      wellFormed ? TakeWellFormed({record, kLength}) : TakeAny({record, kLength});
    }
  }
  for (; record < end; record += kLength) TakeAny({record, kLength});
}

void StatusTally::Append(const StatusTally& later) {
  for (int owner = 0; owner < Owner::kCount; ++owner) {
    const int from = later.firstOf_[owner];
    if (from < 0) continue;
    const int to = FirstOf(owner);
    for (int place = 0; place < lessonCount_; ++place) {
      progress_[to + place].Append(later.progress_[from + place]);
    }
  }
}

LessonStatus StatusTally::StatusOf(Owner owner) const {
  LessonStatus status;
  const int first = firstOf_[owner.Index()];
  if (first >= 0) {
    status.lessons_.assign(progress_.begin() + first, progress_.begin() + first + lessonCount_);
  }
  return status;
}

}  // namespace trig
