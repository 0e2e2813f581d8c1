#pragma once

#include <string>

#include "base/choices.h"
#include "base/random.h"
#include "base/text.h"

namespace trig {

// The six functions of theta, and their squares, as they are written.
namespace of_theta {
inline const std::string kSin = Text("sin ", Sign::Theta), kSin2 = Text("sin^2^", Sign::Theta);
inline const std::string kCos = Text("cos ", Sign::Theta), kCos2 = Text("cos^2^", Sign::Theta);
inline const std::string kTan = Text("tan ", Sign::Theta), kTan2 = Text("tan^2^", Sign::Theta);
inline const std::string kCot = Text("cot ", Sign::Theta), kCot2 = Text("cot^2^", Sign::Theta);
inline const std::string kSec = Text("sec ", Sign::Theta), kSec2 = Text("sec^2^", Sign::Theta);
inline const std::string kCsc = Text("csc ", Sign::Theta), kCsc2 = Text("csc^2^", Sign::Theta);
}  // namespace of_theta

// The expression to be simplified. A 2 in its name is a square.
enum class SimplifyingProblem {
  OneMinusCos2OverSin,
  OnePlusCot2,
  CotSin,
  TanCot2,
  CscCosSin,
  SecTanSin,
  TanCsc2,
  Sec2MinusTan2,
  CotOverCsc,
  CosSecMinusCos2,
};

SimplifyingProblem GenerateSimplifyingProblem(Random& random);
Choices BuildSimplifyingChoices(const SimplifyingProblem& problem, Random& random);

}  // namespace trig
