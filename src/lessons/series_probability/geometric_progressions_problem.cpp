#include "lessons/series_probability/geometric_progressions_problem.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "base/numbers.h"
#include "base/text.h"
#include "lessons/series_probability/sequence_choices.h"

namespace trig {
namespace {

// Exact, as long as the result has at most 15 digits.
double WholePower(int base, int exponent) {
  return exponent == 0 ? 1 : base * WholePower(base, exponent - 1);
}

// The ratio is the digit itself or that many tenths. None when the progression is not one to pose.
std::optional<GeometricProgression> Compose(int first, int digit, bool inTenths) {
  if (std::abs(digit) < (inTenths ? 4 : 2)) return std::nullopt;
  const GeometricProgression progression{first, inTenths ? std::abs(digit) : 10 * digit};
  if (progression.Term(5) > 9999) return std::nullopt;
  return progression;
}

GeometricProgression DrawWrongProgression(Random& random) {
  for (;;) {
    const int first = random.Rand(2, 8);
    const int digit = random.Rand(-9, 9);
    if (const auto drawn = Compose(first, digit, random.Below(2) == 0)) return *drawn;
  }
}

std::string NextTwoTerms(const GeometricProgression& progression, std::optional<int> places) {
  return Text(NumToStr(progression.Term(4), places), ", ", NumToStr(progression.Term(5), places));
}

}  // namespace

double GeometricProgression::RatioToThe(int exponent) const {
  return WholePower(ratioTenths, exponent) / WholePower(10, exponent);
}

double GeometricProgression::Term(int n) const {
  // Dividing last keeps a half exact, so that 3.2805 rounds up.
  const double thousandths = 1000 * first * WholePower(ratioTenths, n - 1) / WholePower(10, n - 1);
  return RoundToInteger(thousandths) / 1000;
}

bool GeometricProgression::IsRounded(int n) const {
  const auto thousandths = static_cast<std::int64_t>(1000 * first * WholePower(ratioTenths, n - 1));
  return thousandths % static_cast<std::int64_t>(WholePower(10, n - 1)) != 0;
}

std::optional<int> GeometricProgression::Places() const {
  return IsRounded(4) || IsRounded(5) ? std::optional(3) : std::nullopt;
}

GeometricProgression GenerateGeometricProgression(Random& random) {
  for (;;) {
    const int first = random.Rand(2, 9);
    const bool inTenths = random.Below(2) == 0;
    if (const auto drawn = Compose(first, random.Rand(-9, 9), inTenths)) return *drawn;
  }
}

Choices BuildGeometricProgressionChoices(const GeometricProgression& progression, Random& random) {
  const std::optional<int> places = progression.Places();
  const auto drawWrong = [&] { return NextTwoTerms(DrawWrongProgression(random), places); };
  return BuildProgressionChoices(NextTwoTerms(progression, places), drawWrong, random);
}

}  // namespace trig
