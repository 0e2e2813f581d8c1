#pragma once

#include <optional>
#include <string>

#include "base/random.h"
#include "flow/tests.h"

namespace trig {

// The first four are the sections of a lesson, numbered as their pictures are.
enum class ActivityType { LessonConcept = 1, Examples, Practice, LessonTest, UnitTest, Diagnostic };

enum class ScreenMode {
  Teaching,
  Example,
  NewProblem,
  SameProblem,
  PracticeExplanation,
  TestProblem,
  TestReview,
  TestExplanation,
};

// What the next example or practice screen does with the problem that was shown last.
enum class Repeat { No, Problem, Explanation };

// One lesson, from the menu until the return to it. A lesson procedure keeps nothing between its
// runs; all that carries over is here.
struct LessonState {
  const Course* course = nullptr;  // whose lessons the window runs
  int unitNum = 0;
  int lessonNum = 0;
  double startTime = 0;
  std::string currentLessonTitle;
  bool hideNavFrame = false;

  ActivityType activityType = ActivityType::LessonConcept;
  ScreenMode screenMode = ScreenMode::Teaching;
  int screenNum = 1;
  int screenCount = 0;

  int problemSeed = 0;
  Repeat repeat = Repeat::No;
  int numAttempted = 0;  // practice since the last practice record
  int numCorrect = 0;

  std::optional<Test> test;
};

inline LessonState gLesson;

// Begins each run of a lesson procedure: decides the screen mode, shows the section, and returns
// the generator from which the screen's problem is drawn. A new example or practice problem asks
// another question than the problem shown just before it.
Random ActivitySetup();

// True where the student is shown a problem and its choices, not how it is solved.
bool PosesProblem(ScreenMode mode);

void CountPracticeAnswer(bool correct);
// Records the practice counted so far, if there is any, and starts the count again.
void FinishPractice();

ActivityResult ResultSoFar(int attempted, int correct);

}  // namespace trig
