#include "records/lesson_status.h"

#include "base/curriculum.h"

namespace trig {
namespace {

bool HasTest(const LessonEntry& lesson) {
  return !lesson.unitTestExclude || lesson.title == kUnitTestTitle;
}

}  // namespace

LessonStatus::LessonStatus(int passingPercent) : passingPercent_(passingPercent) {
  for (const Unit& unit : Curriculum())
    codes_.emplace_back(unit.lessons.size(), ProgressCode::None);
}

void LessonStatus::Add(const ResultEntry& result) {
  if (result.unitNum < 1 || result.unitNum > std::ssize(codes_)) return;
  std::vector<ProgressCode>& unit = codes_[result.unitNum - 1];
  if (result.lessonNum < 1 || result.lessonNum > std::ssize(unit)) return;

  ProgressCode& code = unit[result.lessonNum - 1];
  if (result.kind != ResultKind::Practice) {
    const bool passed = 100 * result.correct >= passingPercent_ * result.attempted;
    code = passed ? ProgressCode::Completed : ProgressCode::Tested;
  } else if (code == ProgressCode::None) {
    code = ProgressCode::Worked;
  }
}

ProgressCode LessonStatus::OfLesson(int unitNum, int lessonNum) const {
  return codes_.at(unitNum - 1).at(lessonNum - 1);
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
