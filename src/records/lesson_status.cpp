#include "records/lesson_status.h"

#include "base/curriculum.h"

namespace trig {
namespace {

bool HasTest(const LessonEntry& lesson) {
  return !lesson.unitTestExclude || lesson.title == kUnitTestTitle;
}

}  // namespace

LessonStatus::LessonStatus(int passingPercent) : passingPercent_(passingPercent) {
  for (const Unit& unit : Curriculum()) lessons_.emplace_back(unit.lessons.size());
}

void LessonStatus::Add(const ResultEntry& result) {
  if (result.unitNum < 1 || result.unitNum > std::ssize(lessons_)) return;
  std::vector<Progress>& unit = lessons_[result.unitNum - 1];
  if (result.lessonNum < 1 || result.lessonNum > std::ssize(unit)) return;

  Progress& lesson = unit[result.lessonNum - 1];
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
  const Progress& lesson = lessons_.at(unitNum - 1).at(lessonNum - 1);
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
