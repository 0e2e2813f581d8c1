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

TEST(Permutations, TheMultiplicationEndsAtTheNumberOfArrangements) {
  for (int count = 4; count <= 8; ++count) {
    const int seed = SeedOf(GeneratePermutationProblem, [&](const PermutationProblem& problem) {
      return problem.count == count;
    });
    const std::string arrangements = Text(CountArrangements(count));
    // The last line of the multiplication, then the sentence under it.
    EXPECT_THAT(
        AllText(WalkLesson("Permutations", Section::Example, seed)),
        testing::HasSubstr(Text("\n", arrangements, "\n\nWe have finished the multiplication.  ",
                                "We see that there are ", arrangements, " possible ways")))
        << count << " objects";
  }
}

}  // namespace
}  // namespace trig
