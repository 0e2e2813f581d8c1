#pragma once

#include <string>
#include <vector>

// Units and lessons count from 1, as they do in the student records.
namespace trig {

inline constexpr char kUnitTestTitle[] = "Unit Test";

struct LessonEntry {
  std::string title;
  std::string shortTitle;        // for records and results
  bool unitTestExclude = false;  // it has no problems to give
};

struct Unit {
  std::string name;
  std::vector<LessonEntry> lessons;  // the last entry is the unit test
};

const std::vector<Unit>& Curriculum();
const Unit& UnitAt(int unitNum);
const LessonEntry& LessonAt(int unitNum, int lessonNum);

}  // namespace trig
