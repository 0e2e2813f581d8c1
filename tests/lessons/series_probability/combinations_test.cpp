#include <bit>

#include "lessons/lesson_proof.h"
#include "lessons/series_probability/combinations_problem.h"

namespace trig {
namespace {

// By going through every selection there is: one bit for each topping.
int CountSelections(int offered, int selected) {
  int selections = 0;
  for (unsigned toppings = 0; toppings < 1u << offered; ++toppings) {
    selections += std::popcount(toppings) == selected;
  }
  return selections;
}

Solution Solve(const CombinationProblem& problem) {
  return {{Text("offers ", problem.offered, " different"),
           problem.dish == CombinationProblem::Dish::Pizzas ? "pizzas" : "burgers",
           Text("select ", problem.selected, " toppings")},
          Worth(CountSelections(problem.offered, problem.selected))};
}

INSTANTIATE_TEST_SUITE_P(Combinations, LessonProof,
                         Row("Combinations", GenerateCombinationProblem, BuildCombinationChoices,
                             Solve));

TEST(Combinations, EveryExampleBoxesTheNumberOfSelections) {
  for (int offered = 6; offered <= 8; ++offered) {
    for (int selected = 2; selected <= 3; ++selected) {
      const int seed = SeedOf(GenerateCombinationProblem, [&](const CombinationProblem& problem) {
        return problem.offered == offered && problem.selected == selected;
      });
      const std::string selections = Text(CountSelections(offered, selected));
      // The boxed value, then the sentence that gives it.
      EXPECT_THAT(
          AllText(WalkLesson("Combinations", Section::Example, seed)),
          testing::HasSubstr(Text("=", selections, "\nThe number of different ",
                                  "combinations of toppings possible is ", selections, ".")))
          << selected << " of " << offered;
    }
  }
}

TEST(Combinations, TheWidestExampleEndsWithItsAnswerClearOfTheFrame) {
  const int seed = SeedOf(GenerateCombinationProblem, [](const CombinationProblem& problem) {
    return problem.offered == 8 && problem.selected == 3;
  });
  const auto inked = [&](CellBlock cells) { return ExampleLeavesInk("Combinations", seed, cells); };
  EXPECT_TRUE(inked({.row = 12, .col = 25})) << "the answer";
  EXPECT_FALSE(inked({.row = 12, .col = 23.3, .width = 0.6})) << "between it and the frame";
  EXPECT_FALSE(inked({.row = 10, .col = 27.2, .width = 13, .height = 4}))
      << "the cancelled factors";
  EXPECT_FALSE(inked({.row = 14, .col = 6, .width = 34, .height = 5})) << "the work rows";
}

}  // namespace
}  // namespace trig
