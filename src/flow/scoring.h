#pragma once

#include <optional>

#include "base/choices.h"
#include "forms/result_dialogs.h"

namespace trig {

// For developers: this many practice problems go by on their own, half a second each.
inline int gTestingCounter = 0;

// The box that the student picks, or 0 when the lesson is left or restarted instead.
int WaitForAnswer();

// In practice: counts the answer, unless it is a second try, shows the verdict and returns what the
// student wants next. In a test: notes the answer, and shows nothing.
std::optional<CorrectOption> ScoreAnswer(int chosenBox, const Choices& choices);

}  // namespace trig
