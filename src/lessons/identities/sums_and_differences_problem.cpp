#include "lessons/identities/sums_and_differences_problem.h"

#include "base/fatal.h"
#include "base/text.h"

namespace trig {
namespace {

using enum SineOrCosine;
using enum AngleSumProblem::Operation;

constexpr std::array kSpecialAngles = {30, 45, 60, 120, 135, 150, 210, 225, 240, 300, 315, 330};

constexpr ExactValue kOneQuarter{{1, 4}};
constexpr ExactValue kThreeQuarters{{3, 4}};
constexpr ExactValue kRoot2Over4{{1, 4}, 2};
constexpr ExactValue kRoot3Over4{{1, 4}, 3};
constexpr ExactValue kRoot6Over4{{1, 4}, 6};

SignedFraction Plus(const char* numerator, int denominator) {
  return {false, numerator, denominator};
}

SignedFraction Minus(const char* numerator, int denominator) {
  return {true, numerator, denominator};
}

// What is offered for the sum of two terms.
struct Offer {
  ExactValue first;
  ExactValue second;
  std::array<SignedFraction, 4> values;
};

// clang-format off
const Offer kOffers[] = {
    {kOneQuarter, -kThreeQuarters,
     {Minus("1", 2),        Plus("3", 4),        Plus("1+`3`", 4),    Plus("1+`6`", 4)}},
    {-kOneQuarter, kThreeQuarters,
     {Plus("1", 2),         Plus("3", 4),        Plus("1+`3`", 4),    Plus("1+`6`", 4)}},
    {kThreeQuarters, -kOneQuarter,
     {Plus("1", 2),         Minus("3", 4),       Plus("1+`2`", 4),    Plus("1+`6`", 4)}},
    {-kThreeQuarters, kOneQuarter,
     {Minus("1", 2),        Minus("3", 4),       Plus("1+`2`", 4),    Plus("1+`6`", 4)}},
    {kRoot2Over4, kRoot6Over4,
     {Plus("`2`+`6`", 4),   Minus("3+`2`", 4),   Plus("3", 4),        Plus("1", 2)}},
    {kRoot2Over4, -kRoot6Over4,
     {Plus("`2`-`6`", 4),   Minus("1+`6`", 4),   Plus("3", 4),        Minus("1", 2)}},
    {-kRoot2Over4, kRoot6Over4,
     {Plus("-`2`+`6`", 4),  Minus("6+`2`", 4),   Plus("3", 4),        Minus("1", 2)}},
    {-kRoot2Over4, -kRoot6Over4,
     {Minus("`2`+`6`", 4),  Plus("-2+`6`", 4),   Plus("3", 4),        Plus("`2`+`3`", 4)}},
    {kRoot3Over4, kRoot3Over4,
     {Plus("`3`", 2),       Minus("3+`2`", 4),   Plus("3", 4),        Plus("`2`+`3`", 4)}},
    {-kRoot3Over4, -kRoot3Over4,
     {Minus("`3`", 2),      Minus("`3`", 4),     Plus("3", 4),        Plus("`2`+`3`", 4)}},
    {kRoot6Over4, kRoot2Over4,
     {Plus("`6`+`2`", 4),   Plus("-2+`6`", 4),   Plus("3", 4),        Plus("`2`+`3`", 4)}},
    {kRoot6Over4, -kRoot2Over4,
     {Plus("`6`-`2`", 4),   Minus("`6`-`2`", 4), Minus("`2`+`3`", 4), Plus("`2`+`3`", 4)}},
    {-kRoot6Over4, kRoot2Over4,
     {Plus("-`6`+`2`", 4),  Minus("6+`2`", 4),   Plus("3", 4),        Plus("`2`+`3`", 4)}},
    {-kRoot6Over4, -kRoot2Over4,
     {Minus("`6`+`2`", 4),  Plus("-2+`6`", 4),   Plus("3", 4),        Plus("`2`+`3`", 4)}},
};
// clang-format on

bool IsWorthAsking(const AngleSumProblem& problem) {
  const int angle = problem.Angle();
  return problem.angleA != problem.angleB && angle > 0 && angle != problem.angleB &&
         angle % 90 != 0;
}

}  // namespace

std::array<SineOrCosine, 4> AngleSumProblem::FactorFunctions() const {
  if (function == Sine) return {Sine, Cosine, Cosine, Sine};
  return {Cosine, Cosine, Sine, Sine};
}

std::array<ExactValue, 4> AngleSumProblem::Factors() const {
  const auto [first, second, third, fourth] = FactorFunctions();
  return {ExactValueOf(first, angleA), ExactValueOf(second, angleB), ExactValueOf(third, angleA),
          ExactValueOf(fourth, angleB)};
}

std::array<ExactValue, 2> AngleSumProblem::Products() const {
  const auto [first, second, third, fourth] = Factors();
  return {first * second, third * fourth};
}

const std::array<SignedFraction, 4>& AngleSumProblem::OfferedValues() const {
  const auto [first, second] = Products();
  for (const Offer& offer : kOffers) {
    if (offer.first == first && offer.second == (AddsProducts() ? second : -second)) {
      return offer.values;
    }
  }
  Stop("nothing is offered for these products");
}

AngleSumProblem GenerateAngleSumProblem(Random& random) {
  while (true) {
    const AngleSumProblem problem{.function = random.Below(2) == 0 ? Sine : Cosine,
                                  .operation = random.Below(2) == 0 ? Sum : Difference,
                                  .angleA = kSpecialAngles[random.Below(kSpecialAngles.size())],
                                  .angleB = kSpecialAngles[random.Below(kSpecialAngles.size())]};
    if (!IsWorthAsking(problem)) continue;
    // Most pairs make an angle that ends in 5. Thinning those out evens the mix.
    if (random.Rnd() >= 0.7f || problem.Angle() % 10 != 5) return problem;
  }
}

Choices BuildAngleSumChoices(const AngleSumProblem& problem, Random& random) {
  Choices choices;
  for (const auto& [negative, numerator, denominator] : problem.OfferedValues()) {
    choices.answers.push_back(Text(negative ? "-(" : "(", numerator, ")/(", denominator, ")"));
  }
  ShuffleChoices(choices, random);
  return choices;
}

}  // namespace trig
