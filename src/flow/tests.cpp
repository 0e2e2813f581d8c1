#include "flow/tests.h"

#include <algorithm>

#include "base/curriculum.h"
#include "base/fatal.h"
#include "base/text.h"
#include "flow/activity.h"
#include "flow/screen.h"
#include "forms/result_dialogs.h"
#include "platform/host.h"

namespace trig {
namespace {

constexpr int kLessonTestLength = 5;
constexpr int kDiagnosticTestLength = 30;

Test& RunningTest() {
  Require(gLesson.test.has_value(), "no test is running");
  return *gLesson.test;
}

// One problem, without a seed yet, for each lesson of the unit that has problems.
std::vector<TestProblem> TestedLessons(int unitNum) {
  std::vector<TestProblem> problems;
  for (int lessonNum = 1; lessonNum <= std::ssize(UnitAt(unitNum).lessons); ++lessonNum) {
    if (!LessonAt(unitNum, lessonNum).unitTestExclude) problems.push_back({unitNum, lessonNum});
  }
  return problems;
}

ResultRow RowOf(const TestProblem& problem) {
  return {LessonAt(problem.unitNum, problem.lessonNum).shortTitle, problem.correctLetter,
          problem.chosenLetter};
}

void SaveResults(const Test& test) {
  std::string chosen, correct;
  int rightCount = 0;
  for (const TestProblem& problem : test.plan) {
    chosen += problem.chosenLetter;
    correct += problem.correctLetter;
    if (RowOf(problem).IsCorrect()) ++rightCount;
  }
  if (test.kind == TestKind::Diagnostic) return SaveDiagnosticRecord(chosen, correct);

  ActivityResult result = ResultSoFar(test.answered, rightCount);
  // A unit test is recorded under its own entry, the unit's last.
  if (test.kind == TestKind::Unit) result.lessonNum = UnitAt(result.unitNum).lessons.size();
  SaveTestRecord(test.kind, result);
}

}  // namespace

const TestProblem& Test::Shown() const {
  Require(ShownNumber() >= 1 && ShownNumber() <= std::ssize(plan), "no such test problem");
  return plan[ShownNumber() - 1];
}

std::string TestName(TestKind kind) {
  return kind == TestKind::Lesson ? "Lesson Test"
         : kind == TestKind::Unit ? "Unit Test"
                                  : "Diagnostic Test";
}

Test PlanLessonTest(int unitNum, int lessonNum) {
  Test test{TestKind::Lesson};
  while (test.plan.size() < kLessonTestLength) {
    const int seed = TheHost().FreshSeed();
    if (std::ranges::count(test.plan, seed, &TestProblem::seed) == 0) {
      test.plan.push_back({unitNum, lessonNum, seed});
    }
  }
  return test;
}

Test PlanUnitTest(int unitNum, int problemsPerLesson) {
  Test test{TestKind::Unit};
  for (TestProblem problem : TestedLessons(unitNum)) {
    for (int i = 0; i < problemsPerLesson; ++i) {
      problem.seed = TheHost().FreshSeed();
      test.plan.push_back(problem);
    }
  }
  return test;
}

Test FillDiagnosticTestTable() {
  std::vector<TestProblem> lessons;
  for (int unitNum = 1; unitNum <= std::ssize(Curriculum()); ++unitNum) {
    std::ranges::copy(TestedLessons(unitNum), std::back_inserter(lessons));
  }
  Test test{TestKind::Diagnostic};
  for (int row = 0; row < kDiagnosticTestLength; ++row) {
    test.plan.push_back(lessons[row * lessons.size() / kDiagnosticTestLength]);
    test.plan.back().seed = row + 1;
  }
  return test;
}

void RecordTestAnswer(char correctLetter, char chosenLetter) {
  Test& test = RunningTest();
  Require(!test.Finished(), "the test has no more problems");
  TestProblem& problem = test.plan[test.answered++];
  problem.correctLetter = correctLetter;
  problem.chosenLetter = chosenLetter;
  if (test.Finished()) SaveResults(test);
}

void ReviewTestProblem() {
  Test& test = RunningTest();
  const TestProblem& problem = test.Shown();
  test.explain = frmTestProbReview(LessonAt(problem.unitNum, problem.lessonNum).title,
                                   test.kind == TestKind::Unit, test.ShownNumber(), RowOf(problem));
  if (!test.explain) test.review.reset();
}

void ShowTestResults() {
  Test& test = RunningTest();
  std::vector<ResultRow> rows;
  std::ranges::transform(test.plan, std::back_inserter(rows), RowOf);
  test.explain = false;
  test.review = test.kind == TestKind::Unit
                    ? frmChapterTestResults(UnitAt(gLesson.unitNum).name, rows)
                    : frmLessonTestResults(gLesson.currentLessonTitle, rows);
  if (test.review) return;
  gLesson.test.reset();
  gLesson.activityType = ActivityType::LessonConcept;
}

void UnitTestScreen(int unitNum, std::optional<int> problemsPerLesson) {
  gLesson.currentLessonTitle = Text("Unit Test - Unit ", unitNum);
  gLesson.screenMode = ScreenMode::TestProblem;
  Header(gLesson.currentLessonTitle);
  if (gLesson.test) return ShowTestResults();

  const Unit& unit = UnitAt(unitNum);
  if (!problemsPerLesson) {
    problemsPerLesson =
        frmChapterTestStart(unit.name, unit.lessons.size() - 1, TestedLessons(unitNum).size());
  }
  if (!problemsPerLesson) return;
  gLesson.test = PlanUnitTest(unitNum, *problemsPerLesson);
  gLesson.activityType = ActivityType::UnitTest;
}

}  // namespace trig
