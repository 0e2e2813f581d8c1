#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace trig {

inline constexpr char kDocumentationTitle[] = "OurDocumentation";
inline constexpr char kDiagnosticTestTitle[] = "Diagnostic Test";

// Shows one section of a lesson, and returns when that section is left.
struct LessonProcedure {
  std::string title;
  std::function<void()> run;
  // Whether two seeds ask one question, which a test asks only once, and the examples and practice
  // never twice in a row. Without it, every seed asks a question of its own.
  std::function<bool(int seedA, int seedB)> sameQuestion = {};
};

// Whether two seeds of the lesson ask one question. The lesson is null where the course has no
// procedure for it: then, as without a sameQuestion, no two seeds ask one question.
bool AskOneQuestion(const LessonProcedure* lesson, int seedA, int seedB);

// What the lesson window needs from the rooms above it.
struct Course {
  std::vector<LessonProcedure> lessons;
  std::function<void()> showProgramOverview;
  std::function<void()> showTechSupport;
  std::function<void()> showAbout;
};

// The course's procedure for the lesson of this title, or null when the course has none.
const LessonProcedure* FindProcedure(const Course& course, const std::string& title);

struct LessonRequest {
  std::string title;  // a lesson's, kUnitTestTitle, kDiagnosticTestTitle or kDocumentationTitle
  int unitNum = 1;
  int lessonNum = 1;
  std::optional<int> problemsPerLesson;  // starts a unit test without its set-up dialog
};

enum class LessonOutcome { ReturnToMenu, DiagnosticTestEndedEarly, ExitProgram };

// Opens the lesson window, runs the lesson or test to its end, saves what is left to save and
// closes the window again. It waits for the student, so it is never called from an event handler.
LessonOutcome StartLesson(const Course& course, const LessonRequest& request);

}  // namespace trig
