#pragma once

#include <vector>

#include "records/formats.h"

namespace trig {

// Each is the letter that the menu shows.
enum class ProgressCode : char {
  None = ' ',
  Worked = 'W',     // practised, and no test taken
  Tested = 'T',     // the last test was below the passing grade
  Completed = 'C',  // the last test was passed
};

// How far one student has come in every lesson.
class LessonStatus {
 public:
  explicit LessonStatus(int passingPercent = kDefaultPassingPercent);

  // Results must come oldest first. One for a lesson that the course lacks is ignored.
  void Add(const ResultEntry& result);

  ProgressCode OfLesson(int unitNum, int lessonNum) const;
  // Completed when every test of the unit is passed, else Worked when anything is recorded.
  ProgressCode OfUnit(int unitNum) const;

  int PassingPercent() const { return passingPercent_; }

 private:
  int passingPercent_;
  std::vector<std::vector<ProgressCode>> codes_;
};

}  // namespace trig
