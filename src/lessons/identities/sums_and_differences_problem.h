#pragma once

#include <array>
#include <string>

#include "base/choices.h"
#include "base/exact_value.h"
#include "base/random.h"

namespace trig {

// A stacked fraction whose minus sign, if it has one, stands in front of the bar.
struct SignedFraction {
  bool negative;
  std::string numerator;  // backquotes enclose a radicand
  int denominator;

  bool HasRadical() const { return numerator.find('`') != std::string::npos; }
};

struct AngleSumProblem {
  enum class Operation { Sum, Difference };
  // The statement names the angle and the formula, but not the two angles that make it.
  bool operator==(const AngleSumProblem& other) const {
    return function == other.function && operation == other.operation && Angle() == other.Angle();
  }

  SineOrCosine function;
  Operation operation;
  int angleA;  // degrees
  int angleB;

  bool IsSum() const { return operation == Operation::Sum; }
  int Angle() const { return IsSum() ? angleA + angleB : angleA - angleB; }

  // The formula adds or subtracts two products, each a function of A times a function of B.
  bool AddsProducts() const { return IsSum() == (function == SineOrCosine::Sine); }
  std::array<SineOrCosine, 4> FactorFunctions() const;
  std::array<ExactValue, 4> Factors() const;
  std::array<ExactValue, 2> Products() const;

  // The right value, then three wrong ones.
  const std::array<SignedFraction, 4>& OfferedValues() const;
};

AngleSumProblem GenerateAngleSumProblem(Random& random);
// Its answers are the offered values, in their order, each read as one line.
Choices BuildAngleSumChoices(const AngleSumProblem& problem, Random& random);

}  // namespace trig
