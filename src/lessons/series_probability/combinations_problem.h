#pragma once

#include <cstdint>

#include "base/choices.h"
#include "base/random.h"

namespace trig {

// In how many ways can `selected` toppings be chosen from those `offered`?
struct CombinationProblem {
  enum class Dish { Pizzas, Burgers };
  bool operator==(const CombinationProblem&) const = default;
  int offered;
  int selected;
  Dish dish;
};

// nCr
std::int64_t CombinationCount(int n, int r);

CombinationProblem GenerateCombinationProblem(Random& random);
Choices BuildCombinationChoices(const CombinationProblem& problem, Random& random);

}  // namespace trig
