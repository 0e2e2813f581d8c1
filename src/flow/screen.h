#pragma once

#include <string>

// The frame around every screen of a lesson.
namespace trig {

// Starts a screen: everything back to its default, the panels hidden, the lesson window cleared.
void Header(const std::string& title);

// The banner of an example, an explanation or a problem.
void ShowProblemHeading(double rowOffset = 0);

// The buttons of the screen mode, just before a wait.
void ShowNavigation();

}  // namespace trig
