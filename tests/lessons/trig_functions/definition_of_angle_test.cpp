#include "lessons/lesson_proof.h"

namespace trig {
namespace {

TEST(DefinitionOfAngle, TeachesAllFiveScreens) {
  const Walk walk = WalkLesson("Definition of Angle", Section::Concept, 0);
  EXPECT_THAT(AllText(walk), testing::HasSubstr("could be named either ∠BAC or ∠CAB."));
  EXPECT_THAT(walk.steps.back(), testing::ElementsAre(testing::StartsWith("In succeeding")));
}

}  // namespace
}  // namespace trig
