#pragma once

#include <array>
#include <functional>
#include <string>

#include "base/choices.h"
#include "base/random.h"

// The choices of the lessons on progressions and series.
namespace trig {

// The right answer and three drawn ones, all different. "None of the above" is never right.
Choices BuildProgressionChoices(const std::string& right,
                                const std::function<std::string()>& drawWrong, Random& random);

// The right value, three mistakes, and a spare that differs from the right value.
using SeriesValues = std::array<double, 5>;

// A sum, and what misremembering the formula n/2 (first + last) gives.
SeriesValues SumAndMistakes(double sum, int count, double first, double last);

// A mistake that equals another value gives way to a number near the right one.
Choices BuildSeriesChoices(SeriesValues values, Random& random);

}  // namespace trig
