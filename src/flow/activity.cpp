#include "flow/activity.h"

#include <QLabel>

#include <utility>

#include "base/curriculum.h"
#include "base/fatal.h"
#include "base/text.h"
#include "forms/lesson_form.h"
#include "platform/host.h"
#include "platform/qt.h"

namespace trig {
namespace {

ScreenMode ChooseScreenMode(Repeat repeat) {
  switch (gLesson.activityType) {
    case ActivityType::LessonConcept:
      return ScreenMode::Teaching;
    case ActivityType::Examples:
      return ScreenMode::Example;
    case ActivityType::Practice:
      return repeat == Repeat::Problem       ? ScreenMode::SameProblem
             : repeat == Repeat::Explanation ? ScreenMode::PracticeExplanation
                                             : ScreenMode::NewProblem;
    default:
      Require(gLesson.test.has_value(), "no test is running");
      return !gLesson.test->review   ? ScreenMode::TestProblem
             : gLesson.test->explain ? ScreenMode::TestExplanation
                                     : ScreenMode::TestReview;
  }
}

// A fresh seed that asks another question than the seed shown. The draws are bounded, as a
// test's are, so that a lesson of one question still poses it.
int SeedOfAnotherQuestion(int shownSeed) {
  const LessonProcedure* lesson =
      FindProcedure(*gLesson.course, LessonAt(gLesson.unitNum, gLesson.lessonNum).title);
  int seed = TheHost().FreshSeed();
  for (int draws = 1; draws < kSeedCount && AskOneQuestion(lesson, shownSeed, seed); ++draws) {
    seed = TheHost().FreshSeed();
  }
  return seed;
}

void UpdatePracticeResults() {
  frmPR().lblPracticeResults->setText(ToQt(Text(" Practice Probs Attempted: ", gLesson.numAttempted,
                                                "  Correct: ", gLesson.numCorrect, " ")));
}

}  // namespace

Random ActivitySetup() {
  const bool practising = gLesson.activityType == ActivityType::Practice;
  if (!practising) FinishPractice();

  const Repeat repeat = std::exchange(gLesson.repeat, Repeat::No);
  // Every screen but a teaching one showed the problem of gLesson.problemSeed.
  const bool showedProblem = gLesson.screenMode != ScreenMode::Teaching;
  gLesson.screenMode = ChooseScreenMode(repeat);
  if (gLesson.test) {
    gLesson.problemSeed = gLesson.test->Shown().seed;
  } else if (gLesson.screenMode != ScreenMode::Teaching && repeat == Repeat::No) {
    gLesson.problemSeed =
        showedProblem ? SeedOfAnotherQuestion(gLesson.problemSeed) : TheHost().FreshSeed();
  }

  frmPR().LightSection(static_cast<int>(gLesson.activityType));
  UpdatePracticeResults();
  frmPR().lblPracticeResults->setVisible(practising && PosesProblem(gLesson.screenMode));
  return Random(gLesson.problemSeed);
}

bool PosesProblem(ScreenMode mode) {
  using enum ScreenMode;
  return mode == NewProblem || mode == SameProblem || mode == TestProblem || mode == TestReview;
}

void CountPracticeAnswer(bool correct) {
  ++gLesson.numAttempted;
  if (correct) ++gLesson.numCorrect;
  UpdatePracticeResults();
}

void FinishPractice() {
  SavePracticeRecord(
      ResultSoFar(std::exchange(gLesson.numAttempted, 0), std::exchange(gLesson.numCorrect, 0)));
}

ActivityResult ResultSoFar(int attempted, int correct) {
  return {gLesson.unitNum, gLesson.lessonNum, attempted, correct,
          TheHost().Now() - gLesson.startTime};
}

}  // namespace trig
