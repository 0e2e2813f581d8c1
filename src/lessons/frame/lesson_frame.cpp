#include "lessons/frame/lesson_frame.h"

#include <utility>

#include "base/fatal.h"
#include "base/scoped_value.h"
#include "flow/events.h"
#include "flow/scoring.h"
#include "flow/screen.h"
#include "forms/result_dialogs.h"
#include "forms/surfaces.h"

namespace trig {
namespace {

// What the dialog that ends an example or an explanation leaves in view, in pixels of the page.
struct WorkedOut {
  bool stated = false;  // the statement is kept: what the first step shows
  std::vector<Rect> kept;
};

// Only while an example or an explanation runs.
WorkedOut* gWorkedOut = nullptr;

struct ScriptInterrupted {
  Step step;  // Begin or End; None when the student is leaving the section
};

// Returns Continue when the script ran to its end.
Step Play(const std::function<void()>& script) {
  try {
    script();
    return Step::Continue;
  } catch (const ScriptInterrupted& interruption) {
    return interruption.step;
  }
}

void ToExamples(Repeat repeat = Repeat::No) { ChooseSection(ActivityType::Examples, repeat); }
void ToPractice(Repeat repeat = Repeat::No) { ChooseSection(ActivityType::Practice, repeat); }

bool AskAnotherExample() {
  return AskOverLesson("Would you like to see another example?", gWorkedOut->kept);
}

void PracticeChoice(CorrectOption option) {
  switch (option) {
    case CorrectOption::TryAgain:
      return ToPractice(Repeat::Problem);
    case CorrectOption::DifferentProblem:
      return ToPractice();
    case CorrectOption::SeeExplanation:
      return ToPractice(Repeat::Explanation);
    case CorrectOption::LeaveLesson:
      gRequests.returnToMenu = true;
      return;
  }
}

// The starter shows a unit test's results, on a screen of their own.
void TestProblemEnd() {
  const Test& test = *gLesson.test;
  if (test.kind == TestKind::Lesson && test.Finished() && !test.review && !gRequests.Leaving()) {
    ShowTestResults();
  }
  gRequests.restart = true;
}

void ExampleEnd() {
  switch (gLesson.screenMode) {
    case ScreenMode::Example:
      return AskAnotherExample() ? ToExamples() : ToPractice();
    case ScreenMode::PracticeExplanation:
      return PracticeChoice(frmCorrectShowOptions(gWorkedOut->kept));
    default:
      gLesson.test->review.reset();
      return TestProblemEnd();
  }
}

void BeginAgain() {
  switch (gLesson.screenMode) {
    case ScreenMode::Example:
      return ToExamples(Repeat::Problem);
    case ScreenMode::PracticeExplanation:
      return ToPractice(Repeat::Explanation);
    default:
      gRequests.restart = true;
  }
}

void TeachingSection(const LessonFrame& lesson) {
  gLesson.screenCount = static_cast<int>(lesson.concepts.size());
  Require(gLesson.screenNum >= 1 && gLesson.screenNum <= gLesson.screenCount, "no such concept");
  for (int screen = gLesson.screenNum; screen <= gLesson.screenCount; ++screen) {
    gLesson.screenNum = screen;
    NewScreen();
    if (Play(lesson.concepts[screen - 1]) != Step::Continue) return;
  }
  if (lesson.workExample) ToExamples();
}

void ExampleSection(const LessonFrame& lesson, Random& random) {
  WorkedOut workedOut;
  const ScopedValue running(gWorkedOut, &workedOut);
  const Step step = Play([&] { lesson.workExample(random); });
  if (gRequests.Leaving()) return;
  step == Step::Begin ? BeginAgain() : ExampleEnd();
}

void ProblemSection(const LessonFrame& lesson, Random& random) {
  const Choices choices = lesson.poseProblem(random);
  if (gRequests.Leaving()) return;  // asked for while the problem was drawn
  if (gLesson.screenMode == ScreenMode::TestReview) {
    ReviewTestProblem();
    return TestProblemEnd();
  }
  const int chosenBox = WaitForAnswer();
  if (chosenBox == 0) return;
  const std::optional<CorrectOption> option = ScoreAnswer(chosenBox, choices);
  option ? PracticeChoice(*option) : TestProblemEnd();
}

}  // namespace

void RunLesson(const LessonFrame& lesson) {
  gLesson.currentLessonTitle = lesson.title;
  Random random = ActivitySetup();
  if (gLesson.screenMode == ScreenMode::Teaching) return TeachingSection(lesson);

  Require(lesson.poseProblem && lesson.workExample, "this lesson has no problems");
  NewScreen();
  ShowProblemHeading();
  PosesProblem(gLesson.screenMode) ? ProblemSection(lesson, random)
                                   : ExampleSection(lesson, random);
}

void ContinueScreen() {
  if (gWorkedOut && !std::exchange(gWorkedOut->stated, true)) gWorkedOut->kept = DrawnOnPage();
  ShowNavigation();
  if (const Step step = WaitForStep(); step != Step::Continue) throw ScriptInterrupted{step};
}

void NewScreen() { Header(gLesson.currentLessonTitle); }

void KeepInView(Rect onLessonWindow) {
  if (!gWorkedOut) return;
  gWorkedOut->kept.push_back(onLessonWindow.MovedBy(pnlLesson().Bounds().TopLeft()));
}

}  // namespace trig
