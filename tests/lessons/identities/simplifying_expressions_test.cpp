#include <cmath>
#include <regex>

#include "lessons/identities/simplifying_expressions_problem.h"
#include "lessons/lesson_proof.h"

namespace trig {
namespace {

const std::string kTitle = "Simplifying Trigonometric Expressions";

const std::vector<std::string> kStatements = {
    "(1 - cos^(2)θ)/(sin θ)", "1 + cot^(2)θ",      "cot θ sin θ",    "tan θ cot^(2)θ",
    "csc θ cos θ sin θ",      "sec θ tan θ sin θ", "tan θ csc^(2)θ", "sec^(2)θ - tan^(2)θ",
    "(cot θ)/(csc θ)",        "cosθsecθ-cos^(2)θ"};

double ValueAt(std::string_view reading, double theta) {
  if (reading == "one") return 1;
  const std::string_view division = "÷";
  const size_t sign = reading.find(division);
  if (sign == std::string_view::npos) return Evaluate(reading, theta);
  return Evaluate(reading.substr(0, sign), theta) /
         Evaluate(reading.substr(sign + division.size()), theta);
}

bool IsIdentity(std::string_view left, std::string_view right) {
  return std::ranges::all_of(std::array{0.4, 2.1, 3.9, 5.2}, [&](double theta) {
    return std::abs(ValueAt(left, theta) - ValueAt(right, theta)) < 1e-9;
  });
}

Solution Solve(const SimplifyingProblem& problem) {
  const std::string statement = kStatements.at(static_cast<size_t>(problem));
  return {{statement}, [=](const std::string& reading) { return IsIdentity(statement, reading); }};
}

INSTANTIATE_TEST_SUITE_P(SimplifyingExpressions, LessonProof,
                         Row(kTitle, GenerateSimplifyingProblem, BuildSimplifyingChoices, Solve));

void ExpectClaimsHold(const std::string& remark) {
  static const std::regex kClaim(R"re("([^"]+)" is ?equal ?to ?("[^"]+"|one))re");
  for (std::sregex_iterator claim(remark.begin(), remark.end(), kClaim), end; claim != end;
       ++claim) {
    EXPECT_PRED2(IsIdentity, claim->str(1), StripChars(claim->str(2), "\""));
  }
}

TEST(SimplifyingExpressions, EveryLineOfEveryExampleIsAnIdentityAndTheLastIsTheRightChoice) {
  for (size_t i = 0; i < kStatements.size(); ++i) {
    SCOPED_TRACE(kStatements[i]);
    const int seed = SeedOf(GenerateSimplifyingProblem, [&](SimplifyingProblem problem) {
      return static_cast<size_t>(problem) == i;
    });
    std::string reached;
    for (const std::string& step :
         Split(AllText(WalkLesson(kTitle, Section::Explanation, seed)), '\n')) {
      ExpectClaimsHold(step);
      if (!step.starts_with(" = ")) continue;
      reached = step.substr(3);
      EXPECT_PRED2(IsIdentity, kStatements[i], reached);
    }
    const Walk problem = WalkLesson(kTitle, Section::Problem, seed);
    EXPECT_EQ(reached, problem.choices.at(problem.right.at(0) - 'A'));
  }
}

}  // namespace
}  // namespace trig
