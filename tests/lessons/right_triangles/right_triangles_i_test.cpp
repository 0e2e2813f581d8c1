#include <cmath>
#include <map>

#include "lessons/lesson_proof.h"
#include "lessons/right_triangles/right_triangles_i_problem.h"

namespace trig {
namespace {

// By measuring the angle, and taking the function of that.
Solution Solve(const SideRatioProblem& problem) {
  const auto [angle, bc, ac, ab] = problem.triangle;
  EXPECT_EQ(bc * bc + ac * ac, ab * ab);
  const double theta = angle == 'A' ? std::atan2(bc, ac) : std::atan2(ac, bc);
  const std::map<std::string_view, double> values = {
      {"sine", std::sin(theta)},         {"cosine", std::cos(theta)},
      {"tangent", std::tan(theta)},      {"secant", 1 / std::cos(theta)},
      {"cosecant", 1 / std::sin(theta)}, {"cotangent", 1 / std::tan(theta)}};
  return {{Text("the ", problem.function.name, " of angle ", angle), Text("ABC", ab, ac, bc)},
          Worth(values.at(problem.function.name), 0.0005)};
}

INSTANTIATE_TEST_SUITE_P(RightTrianglesI, LessonProof,
                         Row("Right Triangles I", GenerateSideRatioProblem, BuildSideRatioChoices,
                             Solve));

}  // namespace
}  // namespace trig
