#include "records/lesson_status.h"

#include "base/curriculum.h"
#include "base/fatal.h"

namespace trig {
namespace {

bool HasTest(const LessonEntry& lesson) {
  return !lesson.unitTestExclude || lesson.title == kUnitTestTitle;
}

// Where each unit's lessons begin among all of the course's, and then where they end.
const std::vector<int>& UnitStarts() {
  static const std::vector<int> starts = [] {
    std::vector<int> starts{0};
    for (const Unit& unit : Curriculum()) {
      starts.push_back(starts.back() + static_cast<int>(unit.lessons.size()));
    }
    return starts;
  }();
  return starts;
}

}  // namespace

LessonStatus::LessonStatus(int passingPercent)
    : passingPercent_(passingPercent), lessons_(LessonCount()) {}

int LessonStatus::LessonCount() { return UnitStarts().back(); }

int LessonStatus::PlaceOf(int unitNum, int lessonNum) {
  const std::vector<int>& unitStarts = UnitStarts();
  if (unitNum < 1 || unitNum >= std::ssize(unitStarts)) return -1;
  const int place = unitStarts[unitNum - 1] + lessonNum - 1;
  return lessonNum >= 1 && place < unitStarts[unitNum] ? place : -1;
}

void LessonStatus::Add(const ResultEntry& result) {
  const int place = PlaceOf(result.unitNum, result.lessonNum);
  if (place >= 0) {
    lessons_[place].Take(result.kind != ResultKind::Practice, result.attempted, result.correct);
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
