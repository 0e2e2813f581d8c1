#pragma once

#include <string>

// What the lessons hand to the records. Each result joins the list of this run's activities and
// the lesson status, and is saved when a student is logged in. A result with nothing attempted
// is no result.
namespace trig {

struct ActivityResult {
  int unitNum = 0;
  int lessonNum = 0;
  int attempted = 0;
  int correct = 0;
  double seconds = 0;  // since the lesson was started
};

enum class TestKind { Lesson, Unit, Diagnostic };

void SavePracticeRecord(const ActivityResult& result);
// A lesson test or a unit test.
void SaveTestRecord(TestKind kind, const ActivityResult& result);
// One letter for each of the test's 30 problems.
void SaveDiagnosticRecord(const std::string& chosenLetters, const std::string& correctLetters);

}  // namespace trig
