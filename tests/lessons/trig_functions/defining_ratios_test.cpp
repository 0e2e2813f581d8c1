#include <cmath>
#include <map>

#include "lessons/lesson_proof.h"
#include "lessons/trig_functions/defining_ratios_problem.h"

namespace trig {
namespace {

constexpr char kTitle[] = "Defining Trigonometric Ratios";

// Measures "a/c" or "sin A" in a 3-4-5 triangle.
double Measure(const std::string& reading) {
  const std::map<char, double> sides = {{'a', 3}, {'b', 4}, {'c', 5}};
  const std::map<char, double> angles = {{'A', std::atan2(3, 4)}, {'B', std::atan2(4, 3)}};
  if (reading[1] == '/') return sides.at(reading[0]) / sides.at(reading[2]);
  return Evaluate(reading.substr(0, 4) + "θ", angles.at(reading.back()));
}

Solution Solve(const RatioProblem& problem) {
  const bool wantsValue = problem.wanted == RatioProblem::Wanted::Value;
  const std::string given = wantsValue ? problem.ratio.Name() : problem.ratio.Value();
  return {{wantsValue ? given : Text("(", given[0], ")/(", given[2], ")")},
          [=](const std::string& reading) {
            return std::abs(Measure(reading) - Measure(given)) < 1e-9;
          }};
}

INSTANTIATE_TEST_SUITE_P(DefiningRatios, LessonProof,
                         Row(kTitle, GenerateRatioProblem, BuildRatioChoices, Solve));

TEST(DefiningRatios, ExamplesSayWhichSideIsWhich) {
  using enum RatioProblem::Wanted;
  const std::tuple<RatioProblem::Wanted, std::string, std::string> kCases[] = {
      {Value, "sec A", R"(the hypotenuse is "c" and the side adjacent to angle A is "b".)"},
      {Value, "tan B", R"(the side opposite angle B is "b" and the adjacent side is "a".)"},
      {Name, "sec B",
       R"(From the point of view of angle A, side "a" is "opposite".  Side "c" is the )"
       "hypotenuse.  So c/a is hypotenuse/opposite.  So c/a is csc A. = csc A "},
      {Name, "tan A",
       R"(from the point of view of angle B, side "a" is "adjacent" and side "b" is "opposite".  )"
       "So a/b is adjacent/opposite.  So a/b is cot B.or cot B"},
  };
  for (const auto& [wanted, name, sentence] : kCases) {
    const int seed = SeedOf(GenerateRatioProblem, [&](const RatioProblem& problem) {
      return problem.wanted == wanted && problem.ratio.Name() == name;
    });
    EXPECT_THAT(AllText(WalkLesson(kTitle, Section::Example, seed)), testing::HasSubstr(sentence));
  }
}

}  // namespace
}  // namespace trig
