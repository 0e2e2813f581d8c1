#include "base/numbers.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "base/fatal.h"

namespace trig {
namespace {

constexpr double kHalfUp = 0.5000001;

int ToInt(double whole) {
  Require(std::abs(whole) < 2e9, "number out of range");
  return static_cast<int>(whole);
}

}  // namespace

int Nearest(double x) { return ToInt(std::nearbyint(x)); }
int Int(double x) { return ToInt(std::floor(x)); }
int RoundUp(double x) { return ToInt(std::ceil(x)); }

double RoundToInteger(double x) { return std::floor(x + kHalfUp); }

double RoundToDecimals(double x, int places) {
  const double scale = std::pow(10, places);
  return RoundToInteger(x * scale) / scale;
}

double RoundTo4Decimals(double x) { return RoundToDecimals(x, 4); }

bool IsRoundedFrom(double exact, double shown) { return std::abs(shown - exact) > 1e-9; }

std::int64_t GCD(std::int64_t a, std::int64_t b) {
  if (a == 0 || b == 0) return 0;
  while (a % b != 0) a = std::exchange(b, a % b);
  return b;
}

Fraction ReduceFraction(std::int64_t numerator, std::int64_t denominator) {
  const std::int64_t divisor = std::abs(GCD(numerator, denominator));
  if (divisor == 0) return {0, 0};
  const int sign = denominator < 0 ? -1 : 1;
  return {sign * numerator / divisor, sign * denominator / divisor};
}

std::int64_t Factorial(int n) {
  Require(n >= 0 && n <= 20, "factorial out of range");
  std::int64_t product = 1;
  for (int k = 2; k <= n; ++k) product *= k;
  return product;
}

}  // namespace trig
