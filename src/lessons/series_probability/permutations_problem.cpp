#include "lessons/series_probability/permutations_problem.h"

#include "base/number_text.h"
#include "base/numbers.h"

namespace trig {

PermutationProblem GeneratePermutationProblem(Random& random) {
  using enum PermutationProblem::Wording;
  return {.count = random.Rand(4, 8), .wording = random.Below(2) == 0 ? Books : Children};
}

Choices BuildPermutationChoices(const PermutationProblem& problem, Random& random) {
  const int n = problem.count;
  // For n from 4 to 8 these five always differ.
  Choices choices{ChoiceKind::FourAndNoneOfTheAbove,
                  {NumToStr(Factorial(n)), NumToStr(Factorial(n - 1)), NumToStr(Factorial(n + 1)),
                   NumToStr(2 * n), NumToStr(3 * n)}};
  MaybeWithdrawRightAnswer(choices, random);
  ShuffleChoices(choices, random);
  return choices;
}

}  // namespace trig
