#include "lessons/identities/double_angle_problem.h"

#include <array>

#include "base/fatal.h"
#include "base/text.h"

namespace trig {
namespace {

constexpr ExactValue kZero{};
constexpr ExactValue kOne{{1, 1}};
constexpr ExactValue kHalf{{1, 2}};
constexpr ExactValue kHalfRoot3{{1, 2}, 3};

// Each right value, then the three wrong ones offered with it.
using Offer = std::array<ExactValue, 4>;
constexpr Offer kOffers[] = {
    {kZero, kOne, kHalf, kHalfRoot3},
    {kOne, -kOne, kHalf, -kHalf},
    {-kOne, kOne, kHalf, -kHalf},
    {kHalf, -kHalf, kOne, -kOne},
    {-kHalf, kHalf, kHalfRoot3, -kHalfRoot3},
    {kHalfRoot3, -kHalfRoot3, kOne, -kOne},
    {-kHalfRoot3, kHalfRoot3, kHalf, -kHalf},
};

const Offer& OfferFor(const ExactValue& right) {
  for (const Offer& offer : kOffers) {
    if (offer.front() == right) return offer;
  }
  Stop("nothing is offered with this value");
}

int DrawAngle(Random& random) {
  while (true) {
    const int step = random.Rand(2, 3) * 15;
    const int angle = step * random.Below(720 / step) - 360;
    if (angle > 0 && angle < 180) return angle;
  }
}

}  // namespace

DoubleAngleProblem GenerateDoubleAngleProblem(Random& random) {
  return {.function = random.Below(2) == 0 ? SineOrCosine::Sine : SineOrCosine::Cosine,
          .angle = DrawAngle(random)};
}

Choices BuildDoubleAngleChoices(const DoubleAngleProblem& problem, Random& random) {
  Choices choices;
  for (const ExactValue& value : OfferFor(problem.Value())) {
    choices.answers.push_back(ExactAnswer(value));
  }
  ShuffleChoices(choices, random);
  return choices;
}

Answer ExactAnswer(const ExactValue& value) { return value.Written(ToChar(Sign::RaisedMinus)); }

}  // namespace trig
