#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/choices.h"
#include "base/geometry.h"
#include "base/text.h"
#include "harness/lesson_walk.h"
#include "lessons/evaluate.h"

// The seed sweep and the walks, which every lesson joins with one row:
//   INSTANTIATE_TEST_SUITE_P(Name, LessonProof, Row(title, generate, buildChoices, Solve));
namespace trig {

using IsRight = std::function<bool(const std::string& reading)>;

// A right answer that is shown rounded.
struct Rounding {
  // Where the statement says so: "to three decimal places".
  std::string note;
  // The decimal places that the note gives. Every number in every box shows that many, and the
  // worked example ends on the numbers of the right box.
  int places;
  // The rounded values as the worked example writes them, each after a "≈" and never after a "=".
  std::vector<std::string> values;
};

// What a careful student makes of a problem, from the numbers shown and without the lesson's
// formulas or tables.
struct Solution {
  // Texts that the statement must show, as a transcript reads them. Together they hold every
  // number that the solution used, and so tell this problem from all others.
  std::vector<std::string> shown;
  IsRight isRight;
  // None when the right answer is exact, and the statement then speaks of no rounding.
  std::optional<Rounding> rounding = std::nullopt;
};

// Right when the reading, less a unit at its end, is worth the value.
IsRight Worth(double value, double tolerance = 1e-9, const std::string& unit = "");

struct PosedProblem {
  Choices choices;
  Solution solution;
};

struct LessonRow {
  std::string title;
  std::function<PosedProblem(int seed)> pose;
  // Two of these seeds whose problems are equal, if there are such.
  std::function<std::optional<std::pair<int, int>>(const std::vector<int>& seeds)> equalProblems;
};

inline void PrintTo(const LessonRow& row, std::ostream* out) { *out << row.title; }

class LessonProof : public testing::TestWithParam<LessonRow> {};

template <typename Problem>
auto Row(std::string title, Problem (*generate)(Random&),
         Choices (*buildChoices)(const Problem&, Random&), Solution (*solve)(const Problem&)) {
  const auto pose = [=](int seed) {
    Random random(seed);
    const Problem problem = generate(random);
    return PosedProblem{buildChoices(problem, random), solve(problem)};
  };
  const auto equalProblems = [=](const std::vector<int>& seeds) {
    std::vector<Problem> problems;
    for (const int seed : seeds) {
      Random random(seed);
      problems.push_back(generate(random));
    }
    for (size_t i = 0; i < problems.size(); ++i) {
      for (size_t j = i + 1; j < problems.size(); ++j) {
        if (problems[i] == problems[j]) return std::optional(std::pair(seeds[i], seeds[j]));
      }
    }
    return std::optional<std::pair<int, int>>();
  };
  return testing::Values(LessonRow{std::move(title), pose, equalProblems});
}

// The first seed that gives a problem with the wanted property.
template <typename Problem>
int SeedOf(Problem (*generate)(Random&), const auto& isWanted) {
  for (int seed = 0; seed < kSeedCount; ++seed) {
    if (Random random(seed); isWanted(generate(random))) return seed;
  }
  throw std::runtime_error("no seed gives such a problem");
}

// What each box shows, from A on, as a transcript reads it.
std::vector<std::string> ReadChoices(const Choices& choices);

// Everything that a walk printed, as one text.
std::string AllText(const Walk& walk);

// For each wait of the worked example, whether these cells of the lesson window hold any ink.
std::vector<bool> ExampleInkAtEachWait(const std::string& title, int seed, CellBlock cells);

// Whether these cells of the lesson window hold any ink when the worked example ends.
bool ExampleLeavesInk(const std::string& title, int seed, CellBlock cells);

}  // namespace trig
