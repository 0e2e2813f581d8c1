#include "lessons/series_probability/combinations_problem.h"

#include "base/number_text.h"
#include "base/numbers.h"

namespace trig {
namespace {

int DrawOffered(Random& random) { return random.Rand(6, 8); }

}  // namespace

std::int64_t CombinationCount(int n, int r) {
  return Factorial(n) / (Factorial(n - r) * Factorial(r));
}

CombinationProblem GenerateCombinationProblem(Random& random) {
  using enum CombinationProblem::Dish;
  const int offered = DrawOffered(random);
  int selected = 1;
  while (selected == 1) selected = random.Rand(1, 3);
  return {offered, selected, random.Rand(1, 2) == 1 ? Pizzas : Burgers};
}

Choices BuildCombinationChoices(const CombinationProblem& problem, Random& random) {
  Choices choices{ChoiceKind::FourBoxes,
                  {NumToStr(CombinationCount(problem.offered, problem.selected))}};
  AddDistractors(choices, choices.BoxCount(), [&] {
    const int n = DrawOffered(random);
    return NumToStr(CombinationCount(n, random.Rand(2, 6)));
  });
  ShuffleChoices(choices, random);
  return choices;
}

}  // namespace trig
