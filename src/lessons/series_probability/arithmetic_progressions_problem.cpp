#include "lessons/series_probability/arithmetic_progressions_problem.h"

#include <cstdlib>

#include "base/text.h"
#include "lessons/series_probability/sequence_choices.h"

namespace trig {
namespace {

ArithmeticProgression Draw(int largestFirst, int smallestStep, Random& random) {
  for (;;) {
    const ArithmeticProgression drawn{.first = random.Rand(1, largestFirst),
                                      .difference = random.Rand(-9, 9)};
    if (std::abs(drawn.difference) >= smallestStep) return drawn;
  }
}

std::string NextThreeTerms(const ArithmeticProgression& progression) {
  return Text(progression.Term(5), ",", progression.Term(6), ",", progression.Term(7));
}

}  // namespace

ArithmeticProgression GenerateArithmeticProgression(Random& random) { return Draw(9, 2, random); }

Choices BuildArithmeticProgressionChoices(const ArithmeticProgression& progression,
                                          Random& random) {
  const auto drawWrong = [&] { return NextThreeTerms(Draw(10, 1, random)); };
  return BuildProgressionChoices(NextThreeTerms(progression), drawWrong, random);
}

}  // namespace trig
