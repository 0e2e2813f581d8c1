#include "records/lesson_status.h"

#include "base/curriculum.h"
#include "base/fatal.h"

namespace trig {
namespace {

bool HasTest(const LessonEntry& lesson) {
  return !lesson.unitTestExclude || lesson.title == kUnitTestTitle;
}

}  // namespace

LessonStatus::LessonStatus(int passingPercent) : passingPercent_(passingPercent) {
  unitStarts_.push_back(0);
  for (const Unit& unit : Curriculum()) {
    unitStarts_.push_back(unitStarts_.back() + static_cast<int>(unit.lessons.size()));
  }
  lessons_.resize(unitStarts_.back());
}

int LessonStatus::PlaceOf(int unitNum, int lessonNum) const {
  if (unitNum < 1 || unitNum >= std::ssize(unitStarts_)) return -1;
  const int place = unitStarts_[unitNum - 1] + lessonNum - 1;
  return lessonNum >= 1 && place < unitStarts_[unitNum] ? place : -1;
}

void LessonStatus::Add(const ResultEntry& result) {
  const int place = PlaceOf(result.unitNum, result.lessonNum);
  if (place < 0) return;
  Progress& lesson = lessons_[place];
  if (result.kind == ResultKind::Practice) {
    lesson.practised = true;
  } else {
    lesson = {.practised = lesson.practised,
              .tested = true,
              .lastAttempted = result.attempted,
              .lastCorrect = result.correct};
  }
}

ProgressCode LessonStatus::OfLesson(int unitNum, int lessonNum) const {
  const int place = PlaceOf(unitNum, lessonNum);
  Require(place >= 0, "no such lesson");
  const Progress& lesson = lessons_[place];
  if (lesson.tested) {
    const bool passed = 100 * lesson.lastCorrect >= passingPercent_ * lesson.lastAttempted;
    return passed ? ProgressCode::Completed : ProgressCode::Tested;
  }
  return lesson.practised ? ProgressCode::Worked : ProgressCode::None;
}

ProgressCode LessonStatus::OfUnit(int unitNum) const {
  bool begun = false;
  bool completed = true;
  for (int lessonNum = 0; const LessonEntry& lesson : UnitAt(unitNum).lessons) {
    const ProgressCode code = OfLesson(unitNum, ++lessonNum);
    begun |= code != ProgressCode::None;
    completed &= code == ProgressCode::Completed || !HasTest(lesson);
  }
  if (completed) return ProgressCode::Completed;
  return begun ? ProgressCode::Worked : ProgressCode::None;
}

}  // namespace trig
