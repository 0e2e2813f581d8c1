#include <complex>
#include <numbers>

#include "lessons/lesson_proof.h"
#include "lessons/right_triangles/law_of_cosines_problem.h"

namespace trig {
namespace {

// By laying the two sides off from the origin and measuring between their ends. Working from a
// four-place table of cosines, as the lesson does, ends at most 0.0017 from this.
Solution Solve(const CosinesProblem& problem) {
  const auto [first, second, angle] = problem;
  const auto firstEnd = std::polar<double>(first.length, 0);
  const auto secondEnd = std::polar<double>(second.length, std::numbers::pi * angle.degrees / 180);
  const char third = static_cast<char>('a' + 'b' + 'c' - first.name - second.name);
  const double length = std::abs(firstEnd - secondEnd);
  Solution solution{
      {Text(first.name, " = ", first.length), Text(second.name, " = ", second.length),
       Text("∠", ToUpper(Text(third)), " = ", angle.degrees, "°"), Text("Find ", third)},
      Worth(length, 0.002)};
  // Of the table's cosines only that of 60° is exact, and then only a whole length is.
  const bool cosineRounded = angle.degrees != 60;
  if (cosineRounded || std::abs(length - std::round(length)) > 1e-9) {
    const double square =
        RoundTo4Decimals(std::norm(firstEnd) + std::norm(secondEnd) -
                         2 * first.length * second.length *
                             RoundTo4Decimals(std::cos(std::numbers::pi * angle.degrees / 180)));
    std::vector<std::string> values = {NumToStr(std::sqrt(square), 4)};
    if (cosineRounded) values.push_back(NumToStr(square));
    // The table's cosine, rather than the true one, may change the last place.
    const std::string note = cosineRounded
                                 ? Text("cos ", ToUpper(Text(third)), " to four places, give ",
                                        third, " to four decimal places")
                                 : "to four decimal places";
    solution.rounding = {note, 4, values};
  }
  return solution;
}

INSTANTIATE_TEST_SUITE_P(LawOfCosines, LessonProof,
                         Row("Law of Cosines", GenerateCosinesProblem, BuildCosinesChoices, Solve));

// A calculator's answer is up to 0.003 from the table's.
TEST(LawOfCosines, NoWrongChoiceIsWithinAHundredthOfTheRightOne) {
  for (int seed = 0; seed < kSeedCount; ++seed) {
    Random random(seed);
    const CosinesProblem problem = GenerateCosinesProblem(random);
    const std::vector<Answer> answers = BuildCosinesChoices(problem, random).answers;
    for (size_t wrong = 1; wrong < answers.size(); ++wrong) {
      ASSERT_GT(std::abs(Val(answers[wrong].text) - Val(answers.front().text)), 0.01)
          << "seed " << seed;
    }
  }
}

TEST(LawOfCosines, TheExampleWorksFromTheTableToTheRightChoice) {
  const int seed = SeedOf(GenerateCosinesProblem, [](const CosinesProblem& problem) {
    return problem.first.length == 7 && problem.second.length == 5 && problem.angle.degrees == 40;
  });
  EXPECT_THAT(AllText(WalkLesson("Law of Cosines", Section::Example, seed)),
              testing::ContainsRegex(
                  "\n49\n+25\n+70\n.*cos 40° is .766.\n.766\n≈53.62\n+74\n20.38\n.* ≈ 4.5144\n"));
  EXPECT_THAT(WalkLesson("Law of Cosines", Section::Problem, seed).choices,
              testing::Contains("4.5144"));
}

}  // namespace
}  // namespace trig
