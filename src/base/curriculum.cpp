#include "base/curriculum.h"

#include "base/fatal.h"

namespace trig {
namespace {

std::vector<Unit> InitPackageData() {
  std::vector<Unit> units = {
      {"Trigonometric Functions",
       {{"Definition of Angle", "Definition of Angle", true},
        {"Degrees and Radians", "Degrees and Radians"},
        {"Defining Trigonometric Ratios", "Defining Trig. Ratios"},
        {"Measuring With Trigonometry", "Measuring With Trig."},
        {"Trig Functions of Angle Measures", "Trig Functions of Angles"}}},
      {"Identities, Formulas, Equations",
       {{"Simplifying Trigonometric Expressions", "Simplifying Expressions"},
        {"Sums and Differences", "Sums and Differences"},
        {"Double Angle Formulas", "Double Angle Formulas"},
        {"Trigonometric Equations", "Trig. Equations"}}},
      {"Right Triangles",
       {{"Right Triangles I", "Right Triangles I"},
        {"Right Triangles II", "Right Triangles II"},
        {"Law of Cosines", "Law of Cosines"},
        {"Law of Sines", "Law of Sines"}}},
      {"Series and Progressions",
       {{"Arithmetic Progressions", "Arithmetic Progressions"},
        {"Arithmetic Series", "Arithmetic Series"},
        {"Geometric Progressions", "Geometric Progressions"},
        {"Geometric Series", "Geometric Series"}}},
      {"Probability",
       {{"Permutations", "Permutations"},
        {"Combinations", "Combinations"},
        {"Probability", "Probability"}}},
  };
  for (Unit& unit : units) unit.lessons.push_back({kUnitTestTitle, kUnitTestTitle, true});
  return units;
}

template <typename Entry>
const Entry& Numbered(const std::vector<Entry>& entries, int number) {
  Require(number >= 1 && number <= std::ssize(entries), "not in the curriculum");
  return entries[number - 1];
}

}  // namespace

const std::vector<Unit>& Curriculum() {
  static const std::vector<Unit> kUnits = InitPackageData();
  return kUnits;
}

const Unit& UnitAt(int unitNum) { return Numbered(Curriculum(), unitNum); }

const LessonEntry& LessonAt(int unitNum, int lessonNum) {
  return Numbered(UnitAt(unitNum).lessons, lessonNum);
}

}  // namespace trig
