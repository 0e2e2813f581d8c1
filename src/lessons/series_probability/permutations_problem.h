#pragma once

#include "base/choices.h"
#include "base/random.h"

namespace trig {

// In how many ways can `count` objects be arranged in a line?
struct PermutationProblem {
  enum class Wording { Books, Children };
  bool operator==(const PermutationProblem&) const = default;
  int count;
  Wording wording;
};

PermutationProblem GeneratePermutationProblem(Random& random);
Choices BuildPermutationChoices(const PermutationProblem& problem, Random& random);

}  // namespace trig
