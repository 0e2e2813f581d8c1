#include "flow/tests.h"

#include <algorithm>
#include <functional>

#include "base/curriculum.h"
#include "base/fatal.h"
#include "base/random.h"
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

// Gives the problem the first seed drawn that asks a question which the plan does not hold for
// that lesson yet. The draws are bounded, so that a lesson with fewer questions than its share of
// the test still fills it, and repeats one only when it has none left.
void GiveUnplannedSeed(const Course& course, const std::vector<TestProblem>& plan,
                       TestProblem& problem, const std::function<int()>& draw) {
  const LessonProcedure* lesson =
      FindProcedure(course, LessonAt(problem.unitNum, problem.lessonNum).title);
  const auto askedBefore = [&](const TestProblem& planned) {
    return planned.unitNum == problem.unitNum && planned.lessonNum == problem.lessonNum &&
           AskOneQuestion(lesson, planned.seed, problem.seed);
  };
  for (int draws = 0; draws < kSeedCount; ++draws) {
    problem.seed = draw();
    if (std::ranges::none_of(plan, askedBefore)) return;
  }
}

// `count` problems from each lesson in turn, with fresh seeds.
Test PlanFresh(const Course& course, TestKind kind, const std::vector<TestProblem>& lessons,
               int count) {
  Test test{kind};
  for (TestProblem problem : lessons) {
    for (int i = 0; i < count; ++i) {
      GiveUnplannedSeed(course, test.plan, problem, [] { return TheHost().FreshSeed(); });
      test.plan.push_back(problem);
    }
  }
  return test;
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

Test PlanLessonTest(const Course& course, int unitNum, int lessonNum) {
  return PlanFresh(course, TestKind::Lesson, {{unitNum, lessonNum}}, kLessonTestLength);
}

Test PlanUnitTest(const Course& course, int unitNum, int problemsPerLesson) {
  return PlanFresh(course, TestKind::Unit, TestedLessons(unitNum), problemsPerLesson);
}

Test FillDiagnosticTestTable(const Course& course) {
  std::vector<TestProblem> lessons;
  for (int unitNum = 1; unitNum <= std::ssize(Curriculum()); ++unitNum) {
    std::ranges::copy(TestedLessons(unitNum), std::back_inserter(lessons));
  }
  Test test{TestKind::Diagnostic};
  for (int row = 0; row < kDiagnosticTestLength; ++row) {
    TestProblem problem = lessons[row * lessons.size() / kDiagnosticTestLength];
    // Row r tries the seeds r + 1, r + 31, r + 61 and so on: fixed, and no other row's.
    int seed = row + 1 - kDiagnosticTestLength;
    GiveUnplannedSeed(course, test.plan, problem,
                      [&] { return (seed += kDiagnosticTestLength) % kSeedCount; });
    test.plan.push_back(problem);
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
  gLesson.test = PlanUnitTest(*gLesson.course, unitNum, *problemsPerLesson);
  gLesson.activityType = ActivityType::UnitTest;
}

}  // namespace trig
