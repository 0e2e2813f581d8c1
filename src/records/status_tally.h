#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "records/formats.h"
#include "records/lesson_status.h"

namespace trig {

namespace record_parts {
struct ResultFields;
}

// Every student's lesson status, gathered from RECORDS.DAT in the one reading before anyone has
// logged in. A school's file may hold millions of records, so each is decoded where it lies and
// goes straight to its student's lesson.
class StatusTally {
 public:
  StatusTally();

  // Whole records, oldest first.
  void Take(std::string_view records);
  // Takes what a tally of the records that follow found.
  void Append(const StatusTally& later);

  // Whether any record is the owner's, even one that cannot be parsed.
  bool HasRecords(Owner owner) const { return firstOf_[owner.Index()] >= 0; }
  // The owner's lesson status under the default passing grade.
  LessonStatus StatusOf(Owner owner) const;

 private:
  // What a result's unit and lesson, as its record gives them, stand for.
  struct Lesson {
    int place = -1;  // in LessonStatus, or -1 where the course has no such lesson
    bool test = false;
  };

  using LessonsByCode = std::array<Lesson, 100 * 100>;  // by unit * 100 + lesson

  static const LessonsByCode& LessonOfCodes();

  void TakeWellFormed(std::string_view record);
  void TakeAny(std::string_view record);
  // Where the owner's lessons begin in `progress_`. Makes room for them the first time.
  int FirstOf(int owner);
  void Add(int first, const record_parts::ResultFields& fields);

  const LessonsByCode* lessonOfCodes_;
  int lessonCount_;
  std::vector<int> firstOf_;  // by Owner::Index, or -1
  std::vector<LessonStatus::Progress> progress_;
};

}  // namespace trig
