#include <algorithm>
#include <map>
#include <numeric>

#include "lessons/lesson_proof.h"
#include "lessons/series_probability/permutations_problem.h"

namespace trig {
namespace {

// By lining them up in every way there is.
int CountArrangements(int objects) {
  static std::map<int, int> counts;
  if (!counts.contains(objects)) {
    std::vector<int> line(objects);
    std::iota(line.begin(), line.end(), 0);
    do {
      ++counts[objects];
    } while (std::ranges::next_permutation(line).found);
  }
  return counts[objects];
}

Solution Solve(const PermutationProblem& problem) {
  const bool books = problem.wording == PermutationProblem::Wording::Books;
  return {{Text(" ", problem.count, books ? " books" : " children")},
          Worth(CountArrangements(problem.count))};
}

INSTANTIATE_TEST_SUITE_P(Permutations, LessonProof,
                         Row("Permutations", GeneratePermutationProblem, BuildPermutationChoices,
                             Solve));

}  // namespace
}  // namespace trig
