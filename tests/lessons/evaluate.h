#pragma once

#include <string_view>

namespace trig {

// The value of an expression as a student would read it from a transcript: numbers, + - · × /,
// factors side by side, parentheses, ^(a), √(a), π, θ and the six functions ("sin^(2)θ").
// Anything else throws std::runtime_error.
double Evaluate(std::string_view reading, double theta = 0);

}  // namespace trig
