#pragma once

#include <optional>
#include <string>
#include <vector>

#include "flow/starter.h"
#include "records/saving.h"

// Lesson tests, unit tests and the diagnostic test are one thing with different plans.
namespace trig {

struct TestProblem {
  int unitNum = 0;
  int lessonNum = 0;
  int seed = 0;
  char correctLetter = ' ';
  char chosenLetter = ' ';
};

struct Test {
  TestKind kind;
  std::vector<TestProblem> plan;
  int answered = 0;
  std::optional<int> review;  // the number of the problem being looked at again
  bool explain = false;       // that problem's explanation is asked for

  bool Finished() const { return answered == std::ssize(plan); }
  // The problem on the screen, counting from 1.
  int ShownNumber() const { return review.value_or(answered + 1); }
  const TestProblem& Shown() const;
};

// "Lesson Test", "Unit Test" or "Diagnostic Test".
std::string TestName(TestKind kind);

// No plan asks one question of a lesson twice while that lesson has others to ask.
// Five problems with five different seeds.
Test PlanLessonTest(const Course& course, int unitNum, int lessonNum);
// In lesson order, from each lesson of the unit that has problems.
Test PlanUnitTest(const Course& course, int unitNum, int problemsPerLesson);
// The same thirty problems for everyone, from all over the course: its record holds only letters.
Test FillDiagnosticTestTable(const Course& course);

// The rest act on the running test.

// Notes the answer and moves on. After the last problem the test's record is saved.
void RecordTestAnswer(char correctLetter, char chosenLetter);
// Shows the answers to the problem under review, and notes whether its explanation is wanted.
void ReviewTestProblem();
// Shows the results. Afterwards a problem is under review, or the test is over.
void ShowTestResults();

// The screen behind a unit test's dialogs: its set-up when no test runs, else its results.
// `problemsPerLesson`, when given, starts the test without asking.
void UnitTestScreen(int unitNum, std::optional<int> problemsPerLesson);

}  // namespace trig
