#pragma once

#include <cstdint>

namespace trig {

inline constexpr double gPi = 3.14159265359;

constexpr double Radians(double degrees) { return degrees * gPi / 180; }

// The nearest whole number, halves going to the even neighbour. Every pixel is rounded with it.
int Nearest(double x);

// The largest whole number not above x.
int Int(double x);

int RoundUp(double x);

// These round halves up, as a student does.
double RoundToInteger(double x);
double RoundToDecimals(double x, int places);
double RoundTo4Decimals(double x);
// Whether a value shown as `shown` is not the exact one, so that it must be marked as rounded. The
// last bits of a double are not counted.
bool IsRoundedFrom(double exact, double shown);

// 0 when either is 0. May be negative when an argument is.
std::int64_t GCD(std::int64_t a, std::int64_t b);

struct Fraction {
  std::int64_t numerator = 0;
  std::int64_t denominator = 1;
  bool operator==(const Fraction&) const = default;
};

// Lowest terms, with the sign on the numerator; 0/0 when either part is 0.
Fraction ReduceFraction(std::int64_t numerator, std::int64_t denominator);

std::int64_t Factorial(int n);

}  // namespace trig
