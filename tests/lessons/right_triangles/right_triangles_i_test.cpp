#include <cmath>
#include <map>

#include "lessons/lesson_proof.h"
#include "lessons/right_triangles/right_triangles_i_problem.h"

namespace trig {
namespace {

// By measuring the angle, and taking the function of that.
Solution Solve(const SideRatioProblem& problem) {
  const auto [angle, bc, ac, ab] = problem.triangle;
  EXPECT_EQ(bc * bc + ac * ac, ab * ab);
  const double theta = angle == 'A' ? std::atan2(bc, ac) : std::atan2(ac, bc);
  const std::map<std::string_view, double> values = {
      {"sine", std::sin(theta)},         {"cosine", std::cos(theta)},
      {"tangent", std::tan(theta)},      {"secant", 1 / std::cos(theta)},
      {"cosecant", 1 / std::sin(theta)}, {"cotangent", 1 / std::tan(theta)}};
  const double value = values.at(problem.function.name);
  Solution solution{
      {Text("the ", problem.function.name, " of angle ", angle), Text("ABC", ab, ac, bc)},
      Worth(value, 0.0005)};
  const double thousandths = value * 1000;
  if (std::abs(thousandths - std::round(thousandths)) > 1e-6) {
    solution.rounding = {"to three decimal places", 3, {NumToStr(value, 3)}};
  }
  return solution;
}

INSTANTIATE_TEST_SUITE_P(RightTrianglesI, LessonProof,
                         Row("Right Triangles I", GenerateSideRatioProblem, BuildSideRatioChoices,
                             Solve));

// So that the points of all the choices line up.
TEST(RightTrianglesI, AValueBelowOneStandsBehindABlank) {
  const std::map<std::string_view, std::string> rightChoices = {{"sin", " .6"},   {"cos", " .8"},
                                                                {"tan", " .75"},  {"sec", "1.25"},
                                                                {"csc", "1.667"}, {"cot", "1.333"}};
  for (const RatioDefinition& function : kRatioDefinitions) {
    Random random(0);
    const Choices choices = BuildSideRatioChoices({{'A', 6, 8, 10}, function}, random);
    EXPECT_EQ(choices.answers.front().text, rightChoices.at(function.abbreviation));
    for (const Answer& answer : choices.answers) {
      EXPECT_EQ(answer.text.starts_with(' '), Val(answer.text) < 1) << Quoted(answer.text);
    }
  }
}

// The two lengths go round the figure, one each way, and sweep the words away.
TEST(RightTrianglesI, TheExampleEndsOnTheLengthsAndTheirQuotient) {
  struct Case {
    std::string_view function;
    std::string value;
    std::string relation;
  };
  for (const auto& [function, value, relation] :
       {Case{"sin", ".6", "="}, Case{"csc", "1.667", "≈"}}) {
    SCOPED_TRACE(function);
    const int seed = SeedOf(GenerateSideRatioProblem, [&](const SideRatioProblem& problem) {
      return problem.triangle.ab == 10 && problem.triangle.angle == 'A' &&
             problem.function.abbreviation == function;
    });
    EXPECT_THAT(AllText(WalkLesson("Right Triangles I", Section::Example, seed)),
                testing::EndsWith(Text("\n", relation, "\n", value, "\nThis is our final answer:",
                                       function, " A ", relation, " ", value, "\n")));
    const auto inked = [&](CellBlock cells) {
      return ExampleLeavesInk("Right Triangles I", seed, cells);
    };
    EXPECT_TRUE(inked({.row = 9, .col = 16, .width = 2}) &&
                inked({.row = 10, .col = 28, .width = 2}))
        << "the lengths in the figure";
    EXPECT_TRUE(inked({.row = 15, .col = 19, .width = 2})) << "the numerator";
    EXPECT_TRUE(inked({.row = 17, .col = 19, .width = 2})) << "the denominator";
    EXPECT_FALSE(inked({.row = 15, .col = 21, .width = 10})) << "the numerator's word";
    EXPECT_FALSE(inked({.row = 17, .col = 21, .width = 10})) << "the denominator's word";
    EXPECT_FALSE(inked({.row = 9, .col = 5, .width = 2, .height = 6})) << "the way on the left";
    EXPECT_FALSE(inked({.row = 10, .col = 30, .width = 2, .height = 6})) << "the way on the right";
  }
}

}  // namespace
}  // namespace trig
