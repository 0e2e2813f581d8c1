#include <cmath>
#include <numbers>
#include <regex>
#include <set>

#include "engine/surfaces.h"
#include "lessons/identities/trig_equations_problem.h"
#include "lessons/lesson_proof.h"

namespace trig {
namespace {

using std::numbers::pi;
using testing::HasSubstr;

const std::string kTitle = "Trigonometric Equations";

// a f(x)^2 + b f(x) + c = rightSide
struct Shown {
  std::string function;
  int a, b, c, rightSide;
};

Shown ShownOf(const TrigEquation& equation) {
  const std::string function(equation.FunctionName());
  const auto [coefficient, constant, rightSide] = equation.first;
  if (!equation.second) return {function, 0, coefficient, constant, rightSide};
  const auto [a, b, c] = equation.Expanded();
  return {function, a, b, c, 0};
}

std::string Reading(const Shown& shown) {
  std::string text;
  const auto add = [&](int number, const std::string& unknown) {
    if (number == 0) return;
    if (!text.empty()) text += number < 0 ? " - " : " + ";
    if (std::abs(number) != 1 || unknown.empty()) text += NumToStr(std::abs(number));
    text += unknown;
  };
  add(shown.a, shown.function + "^(2)x");
  add(shown.b, shown.function + " x");
  add(shown.c, "");
  return Text(text, " = ", shown.rightSide);
}

// In millionths of a turn, so that angles can be compared as sets.
using Angles = std::set<long>;

long InTurn(double radians) { return std::lround((radians / (2 * pi) + 1) * 1e6) % 1'000'000; }

// By the quadratic formula and the inverse functions.
Angles AnglesSolving(const Shown& shown) {
  const double a = shown.a, b = shown.b, c = shown.c - shown.rightSide;
  const double root = std::sqrt(b * b - 4 * a * c);
  Angles angles;
  for (const double signedRoot : {root, -root}) {
    const double value = a == 0 ? -c / b : (signedRoot - b) / (2 * a);
    const double x = shown.function == "sin"   ? std::asin(value)
                     : shown.function == "cos" ? std::acos(value)
                     : shown.function == "tan" ? std::atan(value)
                                               : std::atan2(1, value);
    const double twin = shown.function == "sin" ? pi - x : shown.function == "cos" ? -x : x + pi;
    if (!std::isnan(x)) angles.insert({InTurn(x), InTurn(twin)});
  }
  return angles;
}

Angles AnglesIn(const std::string& reading) {
  Angles angles;
  if (reading == "No solution") return angles;
  for (const std::string& angle : Split(reading, ',')) angles.insert(InTurn(Evaluate(angle)));
  return angles;
}

Solution Solve(const TrigEquation& equation) {
  const Shown shown = ShownOf(equation);
  return {{"0 ≤ x < 2π and" + Reading(shown)},
          [angles = AnglesSolving(shown)](const std::string& reading) {
            return AnglesIn(reading) == angles;
          }};
}

INSTANTIATE_TEST_SUITE_P(TrigEquations, LessonProof,
                         Row(kTitle, GenerateTrigEquation, BuildSolutionChoices, Solve));

TEST(TrigEquations, EveryChoiceListsSomeAnglesAndFitsItsBox) {
  for (int seed = 0; seed < kSeedCount; ++seed) {
    Random random(seed);
    for (const Answer& answer :
         BuildSolutionChoices(GenerateTrigEquation(random), random).answers) {
      ASSERT_THAT(Len(answer.text), testing::AllOf(testing::Gt(0), testing::Le(34))) << seed;
    }
  }
}

void ExpectSoundExample(const TrigEquation& equation, int seed) {
  SCOPED_TRACE(Text("seed ", seed));
  const Shown shown = ShownOf(equation);
  std::string answer;
  int algebraRemarks = 0;
  for (const std::string& step :
       Split(AllText(WalkLesson(kTitle, Section::Explanation, seed)), '\n')) {
    algebraRemarks += step.starts_with("We can use the same techniques");
    if (step.starts_with("x = ")) answer = step.substr(4);
    if (!step.starts_with("(")) continue;
    const std::string product =
        ReplaceAll(step.substr(0, step.find(" = 0")), shown.function + " x", "θ");
    for (const int f : {0, 1, 2}) {
      EXPECT_EQ(Evaluate(product, f), shown.a * f * f + shown.b * f + shown.c) << step;
    }
  }
  EXPECT_EQ(AnglesIn(answer), AnglesSolving(shown));
  EXPECT_EQ(algebraRemarks, 1);
}

// One quadratic may be factored in several ways, and each has an example of its own.
size_t WalkDistinctExamples(int seedCount) {
  std::set<std::string> seen;
  for (int seed = 0; seed < seedCount && !testing::Test::HasFailure(); ++seed) {
    Random random(seed);
    const TrigEquation equation = GenerateTrigEquation(random);
    const std::string key = Text(Reading(ShownOf(equation)), ", ", equation.first.coefficient, ", ",
                                 equation.first.constant);
    if (seen.insert(key).second) ExpectSoundExample(equation, seed);
  }
  return seen.size();
}

TEST(TrigEquations, ExamplesFactorRightlyAndEndAtTheSolutions) { WalkDistinctExamples(24); }

TEST(TrigEquations, DISABLED_EveryDistinctExampleIsWalked) {
  std::cout << WalkDistinctExamples(kSeedCount) << " distinct examples\n";
}

TEST(TrigEquations, TheBoxGoesRoundNoSolution) {
  const int seed = SeedOf(GenerateTrigEquation, [](const TrigEquation& equation) {
    return !equation.second && equation.Solutions().empty();
  });
  std::set<int> cyanCols;
  const Walk walk = WalkLesson(kTitle, Section::Explanation, seed, [&](int) {
    cyanCols.clear();
    const int y = LessonText().PixelOf(12.5, 1).y;
    for (int x = 0; x < pnlLesson().canvas().Width(); ++x) {
      if (pnlLesson().canvas().Pixel({x, y}) == kCyan) cyanCols.insert(x / gColWidth);
    }
  });
  EXPECT_THAT(AllText(walk), HasSubstr("x = No solution"));
  EXPECT_THAT(cyanCols, testing::ElementsAre(9, 26));
}

}  // namespace
}  // namespace trig
