#include <gmock/gmock.h>

#include <QAbstractButton>

#include <set>

#include "base/curriculum.h"
#include "flow/events.h"
#include "flow/scoring.h"
#include "forms/lesson_form.h"
#include "harness/temp_folder.h"
#include "lessons/frame/script.h"
#include "platform/transcript.h"
#include "records/record_keeping.h"
#include "support/student.h"

namespace trig {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for every lesson. Problem n has its right answer in box n % 4 + 1.
void TinyLesson() {
  RunLesson<int>({
      .title = "Tiny",
      .concepts = {[] { TeachAt(3, "one"); },
                   [] {
                     Anim({.row = 5, .col = 5}, Direction::Down, 1);
                     TeachAt(3, "two");
                   }},
      .generate = [](Random&) { return gLesson.problemSeed; },
      .buildChoices =
          [](const int& number, Random&) {
            return Choices{.answers = {{"a"}, {"b"}, {"c"}, {"d"}}, .correctIndex = number % 4};
          },
      .poseProblem =
          [](const int& number, const Choices& choices) {
            Anim({.row = 3, .col = 5}, Direction::Down, 1);
            PrintAt({5, 1}, Text("problem ", number));
            picAnswerSetParameters(
                {.firstRow = 13, .col1 = 2, .col2 = 22, .width = 15, .height = 60, .gap = 20});
            picAnswerShowChoices(choices);
          },
      .workExample =
          [](const int& number) {
            TeachAt(5, Text("solving ", number));
            TeachAt(6, "solved");
          },
  });
}

class FlowTest : public testing::Test, TranscriptListener {
 protected:
  FlowTest() {
    ResetRecords();
    SetTranscriptListener(this);
  }
  ~FlowTest() override {
    SetTranscriptListener(nullptr);
    ResetRecords();
  }

  LessonOutcome Start(int unitNum, int lessonNum, std::string title = "") {
    Course course;
    for (const Unit& unit : Curriculum()) {
      for (const LessonEntry& lesson : unit.lessons) {
        course.lessons.push_back({lesson.title, TinyLesson, sameQuestion});
      }
    }
    if (title.empty()) title = LessonAt(unitNum, lessonNum).title;
    const LessonOutcome outcome = StartLesson(course, {title, unitNum, lessonNum});
    EXPECT_FALSE(frmPR().isVisible());
    return outcome;
  }

  // Expects these to be the last texts printed in the lesson window.
  std::function<void()> Reads(std::vector<std::string> texts) {
    return [=, this] {
      const auto count = std::min(std::ssize(texts), std::ssize(printed_));
      EXPECT_EQ(std::vector(printed_.end() - count, printed_.end()), texts);
    };
  }

  static std::function<void()> Picks(char letter) {
    return [=] { Click(picAnswer(letter - 'A' + 1).widget()); };
  }

  void Answers(std::string_view letters) {
    for (const char letter : letters) student.Then(Picks(letter));
  }

  static auto Result(ResultKind kind, int unitNum, int lessonNum, int attempted, int correct) {
    return testing::FieldsAre(kind, unitNum, lessonNum, attempted, correct, testing::_);
  }

  Student student;
  std::function<bool(int seedA, int seedB)> sameQuestion;  // of every lesson

 private:
  void Printed(const PictureBox& surface, const std::string& text) override {
    if (&surface == &pnlLesson()) printed_.push_back(text);
  }
  void Cut(const std::string& text) override { ADD_FAILURE() << text << " is cut off"; }

  std::vector<std::string> printed_;
};

const auto kEscape = [] { PressKey(Qt::Key_Escape); };

TEST_F(FlowTest, TeachingLeadsToExamplesAndExamplesToPractice) {
  student.Sees("Lesson Concept Screen 1 of 2").Clicks("2").Then(Reads({"two"}));
  student.Then([] { ChooseMenuItem("Restart Lesson"); }).Sees("Lesson Concept Screen 2 of 2");
  student.Clicks("1").Then([] { Click(pnlLesson().widget()); }).Clicks("CONTINUE");
  student.Then(Reads({"Here's an example", "solving 0"})).Clicks("CONTINUE");
  student.Clicks("BEGIN EXAMPLE").Then(Reads({"solving 0"}));
  student.Clicks("END EXAMPLE").Sees("Would you like to see another example?").Clicks("Yes");
  student.Then(Reads({"solving 1"})).Clicks("CONTINUE").Clicks("CONTINUE").Clicks("No");
  student.Then(Reads({"Try the following problem", "problem 2"})).Clicks("Return to Menu");
  EXPECT_EQ(Start(1, 2), LessonOutcome::ReturnToMenu);
  EXPECT_THAT(RunActivities(), IsEmpty());
}

TEST_F(FlowTest, ALessonWithoutProblemsHasNoSectionsAndEndsAtTheMenu) {
  student.Then([] { EXPECT_FALSE(IsShowing("PRACTICE PROBLEMS")); }).Clicks("5").Clicks("CONTINUE");
  StartLesson({.lessons = CourseLessons()}, {"DEFINITION OF ANGLE", 1, 1});
  StartLesson({.lessons = CourseLessons()}, {"No Such Lesson", 1, 2});
}

TEST_F(FlowTest, PracticeCountsFirstTriesOnlyAndIsRecordedWhenLeft) {
  student.Clicks("PRACTICE PROBLEMS").Then(Picks('B')).Sees("Incorrect");
  student.Clicks("Try problem again").Then(Reads({"problem 0"})).Then(Picks('A')).Sees("Correct");
  student.Clicks("Try a Different Problem").Sees("Practice Probs Attempted: 1 Correct: 0");
  student.Then(Picks('B')).Clicks("See Explanation of Problem").Clicks("CONTINUE");
  student.Clicks("BEGIN EXPLANATION").Then(Reads({"Explanation of previous problem", "solving 1"}));
  student.Clicks("END EXPLANATION").Then([] { EXPECT_FALSE(IsShowing("Your answer is:")); });
  student.Clicks("Try problem again").Then(Picks('B')).Clicks("Try a Different Problem");
  student.Sees("Practice Probs Attempted: 2 Correct: 1").Clicks("SEE EXAMPLES");
  student.Clicks("PRACTICE PROBLEMS").Sees("Practice Probs Attempted: 0 Correct: 0");
  student.Then(Picks('A')).Clicks("Leave Lesson");
  Start(2, 3);
  EXPECT_THAT(RunActivities(), ElementsAre(Result(ResultKind::Practice, 2, 3, 2, 1),
                                           Result(ResultKind::Practice, 2, 3, 1, 1)));
}

// The host gives the seeds in turn, and each three of them ask one question, so that the seed
// after any of those shown here would ask its question again.
TEST_F(FlowTest, ANewExampleOrPracticeProblemNeverAsksTheQuestionJustShown) {
  sameQuestion = [](int seedA, int seedB) { return seedA / 3 == seedB / 3; };
  student.Clicks("PRACTICE PROBLEMS").Then(Reads({"Try the following problem", "problem 0"}));
  student.Then(Picks('A')).Clicks("Try problem again").Then(Reads({"problem 0"}));
  student.Then(Picks('A')).Clicks("Try a Different Problem").Then(Reads({"problem 3"}));
  student.Then(Picks('A')).Clicks("See Explanation of Problem").Clicks("END EXPLANATION");
  student.Clicks("Try a Different Problem").Then(Reads({"problem 6"}));
  student.Clicks("SEE EXAMPLES").Then(Reads({"Here's an example", "solving 9"}));
  student.Clicks("BEGIN EXAMPLE").Then(Reads({"solving 9"})).Clicks("END EXAMPLE").Clicks("Yes");
  student.Then(Reads({"solving 12"})).Clicks("END EXAMPLE").Clicks("No");
  student.Then(Reads({"problem 15"})).Clicks("Return to Menu");
  Start(2, 3);
}

TEST_F(FlowTest, ExitKeepsThePracticeDoneSoFar) {
  student.Clicks("PRACTICE PROBLEMS").Then(Picks('A')).Clicks("Try a Different Problem");
  student.Then([] { ChooseMenuItem("Exit"); });
  EXPECT_EQ(Start(2, 3), LessonOutcome::ExitProgram);
  EXPECT_THAT(RunActivities(), ElementsAre(Result(ResultKind::Practice, 2, 3, 1, 1)));
}

TEST_F(FlowTest, ALessonTestIsScoredReviewedAndExplained) {
  student.Clicks("LESSON TEST").Then(Reads({"Lesson Test Problem 1", "problem 0"}));
  Answers("ACCDB");  // ABCDA is right
  student.Sees("Percent Correct: 60% (3 out of 5)").Clicks("Review Problem", 1);
  student.Then(Reads({"Lesson Test Problem 2", "problem 1"})).Sees("B").Sees("C");
  student.Clicks("See Explanation").Clicks("CONTINUE").Clicks("BEGIN EXPLANATION");
  student.Then(Reads({"Explanation: Lesson Test Problem 2", "solving 1"}));
  student.Clicks("END EXPLANATION").Clicks("Review Problem", 4).Then(Reads({"problem 4"}));
  student.Then(CloseByTitleBar).Sees("LessonTest Results").Then(CloseByTitleBar);
  student.Sees("Lesson Concept Screen 1 of 2").Then(CloseByTitleBar);
  Start(3, 1);
  EXPECT_THAT(RunActivities(), ElementsAre(Result(ResultKind::LessonTest, 3, 1, 5, 3)));
}

TEST_F(FlowTest, ATestEndsOnlyWhenTheStudentAgreesAndThenLeavesNoRecord) {
  const std::string question = "You are doing a Lesson Test. Do you want to end the test?";
  student.Clicks("LESSON TEST").Then(Picks('A'));
  student.Then(kEscape).Sees(question).Clicks("No");
  student.Clicks("SEE EXAMPLES").Clicks("No").Then(Reads({"Lesson Test Problem 2", "problem 1"}));
  student.Clicks("LESSON TEST").Clicks("Yes").Then(Reads({"Lesson Test Problem 1", "problem 5"}));
  student.Then(CloseByTitleBar).Sees(question).Clicks("Yes");
  Start(3, 1);
  EXPECT_THAT(RunActivities(), IsEmpty());
}

TEST_F(FlowTest, EveryWayOutOfATestAsksFirstUntilItIsScored) {
  const std::string question = "You are doing a Lesson Test. Do you want to end the test?";
  student.Clicks("LESSON TEST").Then(Picks('A'));
  for (const char* command : {"Restart Lesson", "Return to Menu", "Exit"}) {
    student.Then([=] { ChooseMenuItem(command); }).Sees(question).Clicks("No");
  }
  Answers("BCDA");
  student.Clicks("Review Problem", 1).Clicks("See Explanation");
  student.Then([] { ChooseMenuItem("Restart Lesson"); });
  student.Sees("Lesson Concept Screen 1 of 2").Clicks("LESSON TEST").Then(Picks('A'));
  student.Then([] { ChooseMenuItem("Restart Lesson"); }).Sees(question).Clicks("Yes");
  student.Sees("Lesson Concept Screen 1 of 2").Then([] { ChooseMenuItem("Exit"); });
  EXPECT_EQ(Start(3, 1), LessonOutcome::ExitProgram);
  EXPECT_THAT(RunActivities(), ElementsAre(Result(ResultKind::LessonTest, 3, 1, 5, 5)));
}

TEST_F(FlowTest, AUnitTestDrawsOnItsLessonsInOrder) {
  student.Clicks("2").Sees("8").Clicks("Begin Unit Test");
  student.Then([] { EXPECT_FALSE(IsShowing("LESSON TEST")); });
  Answers("ADDCBAAA");  // ABCDABCD is right
  student.Sees("Percent Correct: 13% (1 out of 8)").Sees("Defining Trig. Ratios");
  student.Clicks("Review Problem", 2).Sees("Unit Test Problem Review");
  student.Then([] { EXPECT_EQ(FrontWindow().windowTitle(), "Defining Trigonometric Ratios"); });
  student.Clicks("See Explanation").Then(Reads({"Explanation: Unit Test Problem 3", "solving 2"}));
  student.Clicks("END EXPLANATION").Clicks("Review Problem", 7).Clicks("Continue");
  student.Sees("Unit Test Results").Clicks("Continue");
  Start(1, 6);
  EXPECT_THAT(RunActivities(), ElementsAre(Result(ResultKind::UnitTest, 1, 6, 8, 1)));

  student.Then(CloseByTitleBar);
  Start(1, 6);
  student.Sees("LESSON TEST").Clicks("Return to Menu");  // no test is left running
  Start(1, 2);
}

TEST_F(FlowTest, WorkAfterRestartingOutOfAUnitTestIsNotTakenForTheUnitTest) {
  student.Clicks("2").Clicks("Begin Unit Test");
  Answers("AA");
  student.Then([] { ChooseMenuItem("Restart Lesson"); }).Clicks("Yes").Clicks("LESSON TEST");
  Answers("CDABC");
  student.Clicks("Continue").Clicks("Return to Menu");
  Start(5, 4);
  EXPECT_THAT(RunActivities(), ElementsAre(Result(ResultKind::LessonTest, 5, 2, 5, 5)));
}

TEST_F(FlowTest, TheDiagnosticTestCoversTheCourseAndIsSavedOnlyWhenFinished) {
  const TempFolder folder;
  LogIn({.dataFolder = folder.path, .student = {.name = "Ann", .studentNum = 1}});
  student.Then(Picks('A')).Then([] { ChooseMenuItem("Return to Menu"); }).Clicks("Yes");
  EXPECT_EQ(Start(1, 1, kDiagnosticTestTitle), LessonOutcome::DiagnosticTestEndedEarly);
  EXPECT_EQ(folder.Read("Diag.dat"), "");

  std::set<std::pair<int, int>> lessons;
  student.Sees("End Diagnostic Test").Then(Reads({"Diagnostic Test Problem 1", "problem 1"}));
  for (int problem = 1; problem <= 30; ++problem) {
    student.Then([&] {
      lessons.insert({gLesson.unitNum, gLesson.lessonNum});
      Picks('A')();
    });
  }
  EXPECT_EQ(Start(1, 1, kDiagnosticTestTitle), LessonOutcome::ReturnToMenu);
  EXPECT_EQ(lessons.size(), 19u);
  EXPECT_EQ(folder.Read("Diag.dat"),
            "J59901031426" + std::string(30, 'A') + "BCDABCDABCDABCDABCDABCDABCDABC");
}

TEST_F(FlowTest, AClickMeantForTheScreenBeforeIsIgnored) {
  student.host.thinkingTime = 0.06;
  student.Clicks("CONTINUE").Then(Reads({"one"})).Clicks("CONTINUE").Then(Reads({"two"}));
  student.Then(kEscape);
  Start(1, 2);
}

TEST_F(FlowTest, DuringAnAnimationOnlyEscIsHeardAndItEndsTheNextWait) {
  student.host.onSleep = [] {
    for (const char* caption : {"PRACTICE PROBLEMS", "1", "Return to Menu", "Turbo"})
      Click(caption);
    ChooseMenuItem("Exit");
  };
  student.Clicks("CONTINUE").Then(Reads({"two"}));
  student.Then([this] {
    EXPECT_TRUE(FindButton("Slower")->isChecked());
    student.host.onSleep = kEscape;
    Click("2");
  });
  EXPECT_EQ(Start(1, 2), LessonOutcome::ReturnToMenu);
}

TEST_F(FlowTest, EscWhileAProblemUnderReviewIsDrawnLeavesBeforeItsReview) {
  student.Clicks("LESSON TEST");
  Answers("AAAAA");
  student.Then([this] {
    student.host.onSleep = [this] {
      student.host.onSleep = nullptr;
      kEscape();
    };
    Click("Review Problem");
  });
  EXPECT_EQ(Start(1, 2), LessonOutcome::ReturnToMenu);
}

TEST_F(FlowTest, TheTestingCounterRunsThroughProblemsUnanswered) {
  gTestingCounter = 3;
  student.Clicks("PRACTICE PROBLEMS").Then(Reads({"problem 3"})).Then(kEscape);
  Start(1, 2);
  EXPECT_EQ(gTestingCounter, 0);
}

TEST(AnswerBoxes, StandWhereTheirLayoutSays) {
  const Choices choices{ChoiceKind::FiveBoxes, {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}}};
  const auto corner = [](int box) {
    const Rect lesson = pnlLesson().Bounds();
    return picAnswer(box).Bounds().MovedBy({-lesson.x, -lesson.y}).TopLeft();
  };
  using enum AnswerLayoutKind;
  const std::tuple<AnswerLayoutKind, Point, Point> cases[] = {
      {OneColumn, {32, 165}, {32, 325}},
      {TwoColumns, {32, 85}, {32, 165}},
      {TwoColumnsLastCentred, {32, 85}, {216, 165}},
      {ThreeOverTwo, {400, 5}, {192, 85}}};
  for (const auto& [kind, third, fifth] : cases) {
    picAnswerSetParameters({kind, 2, 2, 12, 25, 15, 60, 20});
    picAnswerShowChoices(choices);
    EXPECT_EQ(corner(3), third);
    EXPECT_EQ(corner(5), fifth);
  }
  ResetAnswerBoxes();
  EXPECT_THAT([&] { picAnswerShowChoices(choices); },
              testing::ThrowsMessage<ProgramStopped>("SUB picAnswerSetParameters was not called"));
}

TEST(FreshSeeds, DifferHoweverQuicklyTheyAreAskedFor) {
  std::set<int> seeds;
  for (int previous = -1, count = 0; count < 1000; ++count) {
    const int seed = TheHost().FreshSeed();
    ASSERT_TRUE(seed >= 0 && seed < kSeedCount && seed != previous);
    seeds.insert(previous = seed);
  }
  EXPECT_GT(seeds.size(), 900u);
}

}  // namespace
}  // namespace trig
