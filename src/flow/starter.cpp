#include "flow/starter.h"

#include <algorithm>

#include "base/curriculum.h"
#include "base/text.h"
#include "flow/events.h"
#include "platform/host.h"

namespace trig {
namespace {

bool SameTitle(const std::string& a, const std::string& b) { return ToUpper(a) == ToUpper(b); }

// Runs the lesson procedure once. A title that the course does not have runs nothing.
void Dispatch(const Course& course, const std::string& title) {
  gRequests.restart = false;
  if (const LessonProcedure* lesson = FindProcedure(course, title)) lesson->run();
}

bool WantsRestart() { return gRequests.restart && !gRequests.returnToMenu; }

void RunSections(const Course& course, const std::string& title) {
  gLesson.hideNavFrame = SameTitle(title, kDocumentationTitle) ||
                         LessonAt(gLesson.unitNum, gLesson.lessonNum).unitTestExclude;
  do {
    Dispatch(course, title);
  } while (WantsRestart());
}

// Shows the running test's problem, or its review, in the lesson that it comes from.
const LessonEntry& RunTestProblem(const Course& course) {
  gLesson.unitNum = gLesson.test->Shown().unitNum;
  gLesson.lessonNum = gLesson.test->Shown().lessonNum;
  const LessonEntry& lesson = LessonAt(gLesson.unitNum, gLesson.lessonNum);
  Dispatch(course, lesson.title);
  return lesson;
}

void RunUnitTest(const Course& course, const LessonRequest& request) {
  gLesson.hideNavFrame = true;
  UnitTestScreen(request.unitNum, request.problemsPerLesson);
  while (gLesson.test) {
    const LessonEntry& lesson = RunTestProblem(course);
    if (!WantsRestart()) return;
    // "Restart Lesson" ends the test, and leaves the student in the problem's lesson.
    if (!gLesson.test) return RunSections(course, lesson.title);
    if (gLesson.test->Finished() && !gLesson.test->review) UnitTestScreen(request.unitNum, {});
  }
}

// Returns whether every problem was answered.
bool RunDiagnosticTest(const Course& course) {
  gLesson.hideNavFrame = true;
  gLesson.activityType = ActivityType::Diagnostic;
  gLesson.test = FillDiagnosticTestTable(course);
  do {
    RunTestProblem(course);
  } while (WantsRestart() && !gLesson.test->Finished());
  return gLesson.test->Finished();
}

}  // namespace

const LessonProcedure* FindProcedure(const Course& course, const std::string& title) {
  const auto lesson = std::ranges::find_if(
      course.lessons, [&](const LessonProcedure& entry) { return SameTitle(entry.title, title); });
  return lesson == course.lessons.end() ? nullptr : &*lesson;
}

bool AskOneQuestion(const LessonProcedure* lesson, int seedA, int seedB) {
  return seedA == seedB || (lesson && lesson->sameQuestion && lesson->sameQuestion(seedA, seedB));
}

LessonOutcome StartLesson(const Course& course, const LessonRequest& request) {
  gLesson = {.course = &course,
             .unitNum = request.unitNum,
             .lessonNum = request.lessonNum,
             .startTime = TheHost().Now()};
  const bool diagnostic = SameTitle(request.title, kDiagnosticTestTitle);
  const OpenLessonWindow window(course, diagnostic ? "End Diagnostic Test" : "Return to Menu");

  bool endedEarly = false;
  if (diagnostic) {
    endedEarly = !RunDiagnosticTest(course);
  } else if (SameTitle(request.title, kUnitTestTitle)) {
    RunUnitTest(course, request);
  } else {
    RunSections(course, request.title);
  }
  gLesson.test.reset();
  FinishPractice();

  if (gRequests.exitProgram) return LessonOutcome::ExitProgram;
  return endedEarly ? LessonOutcome::DiagnosticTestEndedEarly : LessonOutcome::ReturnToMenu;
}

}  // namespace trig
