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

// How far one student has come in every lesson. The passing grade is applied when a code is
// asked for, so that results can be gathered before the class is known.
class LessonStatus {
 public:
  explicit LessonStatus(int passingPercent = kDefaultPassingPercent);

  // Results must come oldest first. One for a lesson that the course lacks is ignored.
  void Add(const ResultEntry& result);

  ProgressCode OfLesson(int unitNum, int lessonNum) const;
  // Completed when every test of the unit is passed, else Worked when anything is recorded.
  ProgressCode OfUnit(int unitNum) const;

  int PassingPercent() const { return passingPercent_; }
  void SetPassingPercent(int passingPercent) { passingPercent_ = passingPercent; }

 private:
  friend class StatusTally;

  struct Progress {
    bool practised = false;
    bool tested = false;
    int lastAttempted = 0;  // in the last test
    int lastCorrect = 0;

    // Takes the lesson's next result.
    void Take(bool test, int attempted, int correct) {
      if (!test) {
        practised = true;
        return;
      }
      tested = true;
      lastAttempted = attempted;
      lastCorrect = correct;
    }

    // Takes what the lesson's later results did.
    void Append(const Progress& later) {
      if (later.practised) Take(false, 0, 0);
      if (later.tested) Take(true, later.lastAttempted, later.lastCorrect);
    }
  };

  // The lesson's place in the course, counting every lesson of every unit, or -1 where the course
  // has no such lesson.
  static int PlaceOf(int unitNum, int lessonNum);
  static int LessonCount();

  int passingPercent_;
  std::vector<Progress> lessons_;  // by place
};

}  // namespace trig
