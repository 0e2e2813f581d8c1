#pragma once

#include <functional>
#include <string>
#include <vector>

#include "flow/starter.h"

namespace trig {

// WalkLessonTest walks the last.
enum class Section { Concept, Example, Problem, Explanation, Test };

struct Walk {
  // For each wait, the texts printed since the one before, on any surface but the answer boxes.
  std::vector<std::vector<std::string>> steps;
  std::vector<std::string> choices;  // what each box shows, from A on
  std::string right;                 // the letters that scoring accepts
  int seed = 0;                      // that posed the problem
};

// Takes a student through one section of a lesson in the real window, on the virtual clock, and
// calls `atEachStep` while it waits. Throws std::runtime_error when the program stops, or when a
// character's ink is cut by the edge of its surface.
Walk WalkLesson(const std::string& title, Section section, int seed,
                const std::function<void(int step)>& atEachStep = {});

// Takes a student through the lesson test that starts from `seed`, one box for every problem, to
// its results. Gives one walk for each problem, with the letter that the test holds for right.
std::vector<Walk> WalkLessonTest(const std::string& title, int seed,
                                 const std::function<void(int step)>& atEachStep = {});

// What the menu would ask for. Throws std::runtime_error for a title that it does not list.
LessonRequest RequestFor(const std::string& lessonTitle);

}  // namespace trig
