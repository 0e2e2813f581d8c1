#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "base/curriculum.h"
#include "base/numbers.h"
#include "base/text.h"
#include "flow/tests.h"
#include "harness/lesson_walk.h"
#include "harness/virtual_host.h"
#include "lessons/identities/sums_and_differences_problem.h"
#include "lessons/identities/trig_equations_problem.h"
#include "lessons/lesson_table.h"
#include "lessons/right_triangles/law_of_cosines_problem.h"
#include "lessons/right_triangles/law_of_sines_problem.h"
#include "lessons/right_triangles/right_triangles_i_problem.h"
#include "lessons/series_probability/combinations_problem.h"
#include "lessons/series_probability/permutations_problem.h"
#include "lessons/series_probability/probability_problem.h"
#include "lessons/trig_functions/measuring_problem.h"

namespace trig {
namespace {

class TestPlans : public testing::Test {
 protected:
  static bool SameQuestion(const Course& course, const TestProblem& a, const TestProblem& b) {
    if (a.unitNum != b.unitNum || a.lessonNum != b.lessonNum) return false;
    const LessonProcedure* lesson = FindProcedure(course, LessonAt(a.unitNum, a.lessonNum).title);
    return a.seed == b.seed || lesson->sameQuestion(a.seed, b.seed);
  }

  // Names the first two problems of the plan that ask one question; empty when there are none.
  static std::string RepeatIn(const Course& course, const std::vector<TestProblem>& plan) {
    for (size_t i = 0; i < plan.size(); ++i) {
      for (size_t j = i + 1; j < plan.size(); ++j) {
        if (SameQuestion(course, plan[i], plan[j])) {
          return Text("problems ", i + 1, " and ", j + 1, " (seeds ", plan[i].seed, " and ",
                      plan[j].seed, ") of ", LessonAt(plan[i].unitNum, plan[i].lessonNum).title);
        }
      }
    }
    return "";
  }

  static std::vector<int> Seeds(const trig::Test& test) {
    std::vector<int> seeds;
    for (const TestProblem& problem : test.plan) seeds.push_back(problem.seed);
    return seeds;
  }

  const Course course{.lessons = CourseLessons()};
  VirtualHost host;
};

// Permutations has ten problems, and the seeds that a test is given in turn would ask one of its
// questions again in most tests.
TEST_F(TestPlans, ALessonTestPosesFiveProblemsOfItsLessonThatDiffer) {
  const LessonRequest permutations = RequestFor("Permutations");
  for (int start = 0; start < kSeedCount; start += 7) {
    host.nextSeed = start;
    const trig::Test test = PlanLessonTest(course, permutations.unitNum, permutations.lessonNum);
    ASSERT_EQ(test.plan.size(), 5u);
    for (const TestProblem& problem : test.plan) {
      ASSERT_EQ(problem.unitNum, permutations.unitNum);
      ASSERT_EQ(problem.lessonNum, permutations.lessonNum);
    }
    ASSERT_EQ(RepeatIn(course, test.plan), "") << "from seed " << start;
  }
}

// Books or children, pizzas or burgers, kings or aces, hearts or spades, yards or meters, a sum or
// a difference, other letters or a larger triangle: the story changes, and the question and its
// answer stay. Permutations has five questions, so its test asks each once.
TEST_F(TestPlans, NoTestAsksALessonsQuestionTwiceInAnotherStory) {
  // Where an answer tells the questions of its lesson apart, it stands for its question.
  const std::pair<const char*, std::function<std::string(Random&)>> kQuestionOfEachLesson[] = {
      {"Permutations",
       [](Random& random) { return Text(Factorial(GeneratePermutationProblem(random).count)); }},
      {"Combinations",
       [](Random& random) {
         const CombinationProblem problem = GenerateCombinationProblem(random);
         return Text(CombinationCount(problem.offered, problem.selected));
       }},
      {"Probability",
       [](Random& random) {
         const Answer probability = GenerateCardProblem(random).Probability();
         return probability.text + " over " + probability.denominator;
       }},
      {"Sums and Differences",
       [](Random& random) {
         const AngleSumProblem problem = GenerateAngleSumProblem(random);
         return Text(problem.function == SineOrCosine::Sine ? "sin " : "cos ",
                     problem.Angle() % 360);
       }},
      {"Trigonometric Equations",
       [](Random& random) {
         const TrigEquation equation = GenerateTrigEquation(random);
         return Text(equation.FunctionName(), " x: ", equation.Solutions());
       }},
      {"Law of Cosines",
       [](Random& random) {
         const CosinesProblem problem = GenerateCosinesProblem(random);
         const auto [shorter, longer] = std::minmax(problem.first.length, problem.second.length);
         return Text(shorter, " and ", longer, " at ", problem.angle.degrees, "°");
       }},
      {"Law of Sines",
       [](Random& random) {
         const SinesProblem problem = GenerateSinesProblem(random);
         return Text(problem.side.length, " facing ", problem.facingGiven.degrees,
                     "°, wanted facing ", problem.facingWanted.degrees, "°");
       }},
      {"Measuring With Trigonometry",
       [](Random& random) {
         const IsoscelesProblem problem = GenerateIsoscelesProblem(random);
         return Text(problem.wanted == IsoscelesProblem::Wanted::Base ? "base" : "altitude", " of ",
                     problem.vertexAngle, "° and ", problem.equalSide);
       }},
      {"Right Triangles I",
       [](Random& random) {
         const auto [triangle, function] = GenerateSideRatioProblem(random);
         const int scale = std::gcd(triangle.bc, triangle.ac);
         return Text(function.abbreviation, " ", triangle.angle, " of ", triangle.bc / scale, "-",
                     triangle.ac / scale, "-", triangle.ab / scale);
       }},
  };
  for (const auto& [title, questionOf] : kQuestionOfEachLesson) {
    const LessonRequest lesson = RequestFor(title);
    for (int start = 0; start < kSeedCount; start += 7) {
      host.nextSeed = start;
      for (const trig::Test& test : {PlanLessonTest(course, lesson.unitNum, lesson.lessonNum),
                                     PlanUnitTest(course, lesson.unitNum, 4)}) {
        std::multiset<std::string> questions;
        for (const TestProblem& problem : test.plan) {
          if (problem.lessonNum != lesson.lessonNum) continue;
          Random random(problem.seed);
          questions.insert(questionOf(random));
        }
        ASSERT_EQ(std::set(questions.begin(), questions.end()).size(), questions.size())
            << TestName(test.kind) << " of " << title << " from seed " << start << ": "
            << testing::PrintToString(questions);
      }
    }
  }
}

TEST_F(TestPlans, ALessonWithFewerProblemsThanItsTestPosesAllOfThemAndStillFillsIt) {
  Course twoProblems = course;
  for (LessonProcedure& lesson : twoProblems.lessons) {
    lesson.sameQuestion = [](int seedA, int seedB) { return seedA % 2 == seedB % 2; };
  }
  const LessonRequest permutations = RequestFor("Permutations");
  const trig::Test test = PlanLessonTest(twoProblems, permutations.unitNum, permutations.lessonNum);
  ASSERT_EQ(test.plan.size(), 5u);
  EXPECT_NE(test.plan[0].seed % 2, test.plan[1].seed % 2);
}

TEST_F(TestPlans, AUnitTestOfFourProblemsALessonRepeatsNoneOfALesson) {
  for (int unitNum = 1; unitNum <= std::ssize(Curriculum()); ++unitNum) {
    for (int start = 0; start < kSeedCount; start += 101) {
      host.nextSeed = start;
      const trig::Test test = PlanUnitTest(course, unitNum, 4);
      ASSERT_EQ(RepeatIn(course, test.plan), "") << "unit " << unitNum << " from seed " << start;
    }
  }
}

// Its record holds only letters, so everyone must be given the same problems. A row moves from its
// own seed only where that seed would ask a question of the test again.
TEST_F(TestPlans, TheDiagnosticTestIsTheSameForEveryoneAndRepeatsNoProblemOfALesson) {
  // In this course no seed of the diagnostic test asks a question of the test again; where a
  // lesson asks one question for each pair of seeds, half of its rows must move.
  const Course pairs = [&] {
    Course pairs = course;
    for (LessonProcedure& lesson : pairs.lessons) {
      lesson.sameQuestion = [](int seedA, int seedB) { return seedA / 2 == seedB / 2; };
    }
    return pairs;
  }();
  for (const Course* diagnosed : {&course, &pairs}) {
    SCOPED_TRACE(diagnosed == &course ? "the course" : "pairs of seeds");
    host.nextSeed = 0;
    const trig::Test test = FillDiagnosticTestTable(*diagnosed);
    host.nextSeed = 12345;
    EXPECT_EQ(Seeds(FillDiagnosticTestTable(*diagnosed)), Seeds(test));
    ASSERT_EQ(test.plan.size(), 30u);
    EXPECT_EQ(RepeatIn(*diagnosed, test.plan), "");

    for (int row = 0; row < std::ssize(test.plan); ++row) {
      TestProblem ownSeed = test.plan[row];
      ownSeed.seed = row + 1;
      if (test.plan[row].seed == ownSeed.seed) continue;
      EXPECT_TRUE(std::ranges::any_of(test.plan,
                                      [&](const TestProblem& other) {
                                        return &other != &test.plan[row] &&
                                               SameQuestion(*diagnosed, other, ownSeed);
                                      }))
          << "row " << row + 1 << " left its seed";
    }
  }
}

// A diagnostic record holds only the letters, so a row that poses another problem changes what
// the records already kept mean.
TEST_F(TestPlans, TheDiagnosticTestOfTheCourseKeepsEachRowOnItsProblem) {
  const std::pair<const char*, std::vector<int>> kSeedsOfEachLesson[] = {
      {"Degrees and Radians", {1, 2}},
      {"Defining Trigonometric Ratios", {3, 4}},
      {"Measuring With Trigonometry", {5}},
      {"Trig Functions of Angle Measures", {6, 7}},
      {"Simplifying Trigonometric Expressions", {8}},
      {"Sums and Differences", {9, 10}},
      {"Double Angle Formulas", {11, 12}},
      {"Trigonometric Equations", {13}},
      {"Right Triangles I", {14, 15}},
      {"Right Triangles II", {16}},
      {"Law of Cosines", {17, 18}},
      {"Law of Sines", {19}},
      {"Arithmetic Progressions", {20, 21}},
      {"Arithmetic Series", {22, 23}},
      {"Geometric Progressions", {24}},
      {"Geometric Series", {25, 26}},
      {"Permutations", {27}},
      {"Combinations", {28, 29}},
      {"Probability", {30}},
  };
  std::vector<std::string> pinned;
  for (const auto& [title, seeds] : kSeedsOfEachLesson) {
    for (const int seed : seeds) pinned.push_back(Text(title, " ", seed));
  }
  std::vector<std::string> planned;
  for (const TestProblem& problem : FillDiagnosticTestTable(course).plan) {
    planned.push_back(Text(LessonAt(problem.unitNum, problem.lessonNum).title, " ", problem.seed));
  }
  EXPECT_EQ(planned, pinned);
}

}  // namespace
}  // namespace trig
