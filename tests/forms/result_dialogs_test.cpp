#include "forms/result_dialogs.h"

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>

#include <functional>
#include <limits>
#include <memory>

#include "base/curriculum.h"
#include "base/text.h"
#include "forms/lesson_form.h"
#include "forms/surfaces.h"
#include "harness/lesson_walk.h"
#include "lessons/lesson_table.h"
#include "platform/qt.h"
#include "support/student.h"

namespace trig {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void PressEscape() { PressKey(Qt::Key_Escape); }
void PressEnter() { PressKey(Qt::Key_Return); }

// The first `correct` of them are right.
std::vector<ResultRow> Rows(int count, int correct, const std::string& lesson = "Law of Sines") {
  std::vector<ResultRow> rows(count, {lesson, 'B', 'D'});
  std::fill_n(rows.begin(), correct, ResultRow{lesson, 'A', 'A'});
  return rows;
}

// What stands beside the review button of a problem, from left to right.
std::vector<std::string> RowTexts(int number) {
  const QWidget* button = FindButton("Review Problem", number - 1);
  std::vector<std::string> texts;
  for (const QLabel* label : button->parentWidget()->findChildren<QLabel*>()) {
    if (button->geometry().contains(button->x(), label->geometry().center().y())) {
      texts.push_back(label->text().toStdString());
    }
  }
  return texts;
}

TEST(CorrectDialog, ShowsTheVerdictAndReturnsTheChoice) {
  Student student;
  student.Sees("Correct").Clicks("Try problem again");
  EXPECT_EQ(frmCorrect(true), CorrectOption::TryAgain);
  student.Sees("Incorrect").Clicks("See Explanation of Problem");
  EXPECT_EQ(frmCorrect(false), CorrectOption::SeeExplanation);
  student.Then([] { EXPECT_FALSE(IsShowing("Your answer is:")); }).Clicks("Leave Lesson");
  EXPECT_EQ(frmCorrectShowOptions({}), CorrectOption::LeaveLesson);
}

TEST(CorrectDialog, WaitsForADeliberateChoice) {
  Student student;
  student.Then(PressEscape).Then(CloseByTitleBar).Sees("Correct").Then(PressEnter);
  EXPECT_EQ(frmCorrect(true), CorrectOption::DifferentProblem);
}

TEST(UnitTestSetUp, WarnsUntilANumberIsChosenAndCountsOnlyTestedLessons) {
  Student student;
  student.Sees("5").Sees("0").Clicks("Begin Unit Test");
  student.Sees(
      "You must select the number of problems from each lesson that will appear on the test.");
  student.Clicks("OK").Clicks("2").Sees("8").Clicks("3").Sees("12").Then(PressEnter);
  EXPECT_EQ(frmChapterTestStart("Trigonometric Functions", 5, 4), 3);
}

TEST(UnitTestSetUp, OffersFewerProblemsFromEachOfManyLessons) {
  for (const auto& [lessons, most] : {std::pair(5, 4), {6, 3}, {7, 2}}) {
    Student student;
    student.Clicks("2").Clicks("3").Clicks("4").Clicks("Begin Unit Test");
    EXPECT_EQ(frmChapterTestStart("Unit", lessons, lessons), most);
  }
}

TEST(TestDialogs, ClosingIsCancelOrContinue) {
  for (const auto close : {PressEscape, CloseByTitleBar}) {
    Student student;
    student.Clicks("2").Then(close).Then(close).Then(close).Then(close);
    EXPECT_EQ(frmChapterTestStart("Unit", 4, 4), std::nullopt);
    EXPECT_EQ(frmLessonTestResults("Lesson", Rows(5, 3)), std::nullopt);
    EXPECT_EQ(frmChapterTestResults("Unit", Rows(8, 3)), std::nullopt);
    EXPECT_FALSE(frmTestProbReview("Lesson", false, 1, {}));
  }
}

TEST(LessonTestResults, ListsEachProblemAndReturnsTheOneToReview) {
  Student student;
  student.Sees("Percent Correct: 60% (3 out of 5)").Then([] {
    EXPECT_THAT(RowTexts(3), ElementsAre("3", "A", "A", "Yes"));
    EXPECT_THAT(RowTexts(4), ElementsAre("4", "B", "D", "No"));
  });
  student.Clicks("Review Problem", 3);
  EXPECT_EQ(frmLessonTestResults("Law of Sines", Rows(5, 3)), 4);
}

TEST(UnitTestResults, RoundsHalvesUpAndListsEveryProblem) {
  const std::tuple<int, int, const char*> cases[] = {{8, 1, "13% (1 out of 8)"},
                                                     {12, 2, "17% (2 out of 12)"},
                                                     {16, 10, "63% (10 out of 16)"},
                                                     {30, 0, "0% (0 out of 30)"}};
  for (const auto& [count, correct, score] : cases) {
    Student student;
    student.Sees(std::string("Percent Correct: ") + score).Then([last = count] {
      EXPECT_THAT(RowTexts(last), ElementsAre(std::to_string(last), "Law of Sines", "B", "D", "N"));
    });
    student.Clicks("Review Problem", count - 1);
    EXPECT_EQ(frmChapterTestResults("Unit", Rows(count, correct)), count);
  }
}

TEST(UnitTestResults, EveryLessonNameFitsItsRow) {
  for (const Unit& unit : Curriculum()) {
    std::vector<ResultRow> rows;
    for (const LessonEntry& lesson : unit.lessons) rows.push_back({lesson.shortTitle});
    Student student;
    student.Then([] {
      for (const QLabel* label : FrontWindow().findChildren<QLabel*>()) {
        if (!label->wordWrap()) continue;
        const QRect text =
            label->fontMetrics().boundingRect(label->rect(), Qt::TextWordWrap, label->text());
        EXPECT_TRUE(label->rect().contains(text)) << label->text().toStdString();
      }
    });
    student.Clicks("Continue");
    frmChapterTestResults(unit.name, rows);
  }
}

TEST(ProblemReview, ShowsBothAnswersAndOffersTheExplanation) {
  Student student;
  student.Then([] {
    EXPECT_THAT(VisibleTexts(), ElementsAre("Unit Test Problem Review", "Test Problem No.:", "12",
                                            "Correct Answer:", "B", "Your Answer:", "D",
                                            "See Explanation", "Continue"));
  });
  student.Clicks("See Explanation");
  EXPECT_TRUE(frmTestProbReview("Law of Sines", true, 12, {"", 'B', 'D'}));
  student.Sees("Lesson Test Problem Review").Then(PressEnter);
  EXPECT_FALSE(frmTestProbReview("Law of Sines", false, 2, {"", 'B', 'D'}));
}

LessonSight MovedBy(const LessonSight& sight, Point offset) {
  LessonSight moved{sight.window.MovedBy(offset), sight.lesson.MovedBy(offset)};
  for (const Rect& part : sight.kept) moved.kept.push_back(part.MovedBy(offset));
  return moved;
}

// The size of the review dialog, frame and all, with the longest title.
QSize ReviewSize(int titleBar) {
  QSize size;
  Student student;
  student.Then([&] { size = FrontWindow().frameGeometry().size() + QSize(0, titleBar); });
  student.Clicks("Continue");
  frmTestProbReview("Simplifying Trigonometric Expressions", false, 1, {"", 'B', 'D'});
  return size;
}

TEST(ProblemReview, LeavesEveryAnswerBoxAndTheQuestionInView) {
  constexpr int kTitleBar = 30;  // off-screen windows have no frame
  const QSize dialog = ReviewSize(kTitleBar);
  for (const Unit& unit : Curriculum()) {
    for (const LessonEntry& lesson : unit.lessons) {
      if (lesson.unitTestExclude || lesson.title == kUnitTestTitle) continue;
      LessonSight sight;
      int boxCount = 0;
      WalkLesson(lesson.title, Section::Problem, 0, [&](int step) {
        if (step > 1) return;
        sight = LessonInSight(ProblemOnPage());
        sight.window.y -= kTitleBar;
        sight.window.height += kTitleBar;
        for (const PictureBox& box : frmPR().picAnswer) boxCount += box.Visible();
      });
      ASSERT_GT(std::ssize(sight.kept), boxCount) << lesson.title << ": the question is missed";
      for (const Rect screen : {Rect{0, 0, 1366, 768}, Rect{0, 0, 1920, 1080}}) {
        // The lesson window opens in the middle of the screen.
        const LessonSight there =
            MovedBy(sight, {(screen.width - sight.window.width) / 2 - sight.window.x,
                            (screen.height - sight.window.height) / 2 - sight.window.y});
        const QRect shown(ToQt(PlaceClearOf(there, screen, dialog.width(), dialog.height())),
                          dialog);
        EXPECT_TRUE(ToQt(screen).contains(shown));
        for (const Rect& part : there.kept) {
          EXPECT_FALSE(shown.intersects(ToQt(part)))
              << lesson.title << " on " << screen.width << " x " << screen.height;
        }
      }
    }
  }
}

QRect OnScreen(const QWidget& widget) { return {widget.mapToGlobal(QPoint(0, 0)), widget.size()}; }

// What the dialog in front hides of the problem in the lesson window: the answer boxes that it
// overlaps, and the first pixel of the question's ink above them that it lies over.
std::vector<std::string> HiddenOfTheProblem() {
  const QRect dialog = FrontWindow().frameGeometry();
  std::vector<std::string> hidden;
  int boxesTop = std::numeric_limits<int>::max();
  for (int box = 1; box <= kMaxAnswerBoxes; ++box) {
    if (!picAnswer(box).Visible()) continue;
    const QRect shown = OnScreen(picAnswer(box).widget());
    boxesTop = std::min(boxesTop, shown.top());
    if (shown.intersects(dialog)) hidden.push_back(Text("box ", AnswerLetter(box)));
  }
  const PictureBox& panel = pnlLesson();
  const QPoint origin = OnScreen(panel.widget()).topLeft();
  const QRect drawn(origin, QSize(panel.canvas().Width(), panel.canvas().Height()));
  const QRect question =
      drawn & QRect(drawn.topLeft(), QPoint(drawn.right(), boxesTop - 1)) & dialog;
  for (int y = question.top(); y <= question.bottom(); ++y) {
    for (int x = question.left(); x <= question.right(); ++x) {
      if (panel.canvas().Pixel({x - origin.x(), y - origin.y()}) != panel.BackColor()) {
        hidden.push_back(Text("the question's ink at ", x, ", ", y));
        return hidden;
      }
    }
  }
  return hidden;
}

// As it is shown over a problem that a lesson test poses again.
TEST(ProblemReview, IsShownClearOfTheAnswerBoxesAndTheQuestion) {
  const Course course{.lessons = CourseLessons()};
  for (const Unit& unit : Curriculum()) {
    for (const LessonEntry& lesson : unit.lessons) {
      if (lesson.unitTestExclude || lesson.title == kUnitTestTitle) continue;
      Student student;
      student.Clicks("LESSON TEST");
      for (int problem = 1; problem <= 5; ++problem) {
        student.Then([] { Click(picAnswer(1).widget()); });
      }
      student.Clicks("Review Problem").Sees("Lesson Test Problem Review").Then([&] {
        EXPECT_THAT(HiddenOfTheProblem(), IsEmpty()) << lesson.title;
      });
      student.Clicks("Continue").Clicks("Continue").Clicks("Return to Menu");
      StartLesson(course, RequestFor(lesson.title));
    }
  }
}

// The lessons that pose problems.
std::vector<std::string> LessonsWithProblems() {
  std::vector<std::string> titles;
  for (const Unit& unit : Curriculum()) {
    for (const LessonEntry& lesson : unit.lessons) {
      if (!lesson.unitTestExclude && lesson.title != kUnitTestTitle) titles.push_back(lesson.title);
    }
  }
  return titles;
}

// Openbox's title bar, which prints in a bold sans face of 8 points beside an icon and three
// buttons, cuts short a title that leaves it fewer than 110 pixels besides.
void ExpectRoomForTheWholeTitle(const QWidget& window) {
  const QFontMetrics titleBar(QFont("DejaVu Sans", 8, QFont::Bold));
  constexpr int kIconAndButtons = 110;
  EXPECT_GE(window.width(), titleBar.horizontalAdvance(window.windowTitle()) + kIconAndButtons)
      << window.windowTitle().toStdString();
}

void ExpectTheLessonWindowsTitle(const std::string& lesson) {
  EXPECT_EQ(FrontWindow().windowTitle().toStdString(), frmPR().windowTitle().toStdString())
      << lesson;
  ExpectRoomForTheWholeTitle(FrontWindow());
}

// Each box in turn, from `box` on, and the dialog that judges it.
void AnswersEveryBox(Student& student, const std::string& lesson, int box = 1) {
  student.Then([=] { Click(picAnswer(box).widget()); });
  student.Then([=, &student] {
    EXPECT_TRUE(IsShowing("Correct") || IsShowing("Incorrect")) << lesson;
    EXPECT_THAT(HiddenOfTheProblem(), IsEmpty()) << lesson << ", box " << AnswerLetter(box);
    ExpectTheLessonWindowsTitle(lesson);
    if (box == kMaxAnswerBoxes || !picAnswer(box + 1).Visible()) return Click("Leave Lesson");
    Click("Try problem again");
    AnswersEveryBox(student, lesson, box + 1);
  });
}

TEST(DialogsOverALesson, TheVerdictLeavesTheProblemInViewUnderTheLessonsTitle) {
  const Course course{.lessons = CourseLessons()};
  for (const std::string& lesson : LessonsWithProblems()) {
    Student student;
    student.Clicks("PRACTICE PROBLEMS");
    AnswersEveryBox(student, lesson);
    StartLesson(course, RequestFor(lesson));
  }
}

QPoint PanelOnScreen() { return OnScreen(pnlLesson().widget()).topLeft(); }

// What a worked-out problem shows that a dialog at its end must leave in view, in pixels of the
// screen.
struct WorkedOutInk {
  std::vector<QPoint> statement;  // the ink of the first step
  std::vector<QRect> overlays;    // that the first step shows
};

WorkedOutInk InkOfTheFirstStep() {
  WorkedOutInk ink;
  const Canvas& canvas = pnlLesson().canvas();
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      if (canvas.Pixel({x, y}) != pnlLesson().BackColor()) {
        ink.statement.push_back(PanelOnScreen() + QPoint(x, y));
      }
    }
  }
  const LessonForm& form = frmPR();
  for (const auto* boxes :
       {&form.picGraph2D, &form.picGalleryImage, &form.picCommentBox, &form.picNotes}) {
    for (const PictureBox& box : *boxes) {
      if (box.Visible()) ink.overlays.push_back(OnScreen(box.widget()));
    }
  }
  for (const PictureBox* box : {&form.picPrintCellBox, &form.picWiperBox}) {
    if (box->Visible()) ink.overlays.push_back(OnScreen(box->widget()));
  }
  return ink;
}

// The outlines in the frames' cyan, with what they hold, in pixels of the screen.
std::vector<QRect> FramesOnThePanel() {
  const Canvas& canvas = pnlLesson().canvas();
  const auto framed = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < canvas.Width() && y < canvas.Height() &&
           canvas.Pixel({x, y}) == kCyan;
  };
  std::vector<QRect> frames;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      if (!framed(x, y) || framed(x - 1, y) || framed(x, y - 1)) continue;
      int right = x;
      int bottom = y;
      while (framed(right + 1, y)) ++right;
      while (framed(x, bottom + 1)) ++bottom;
      constexpr int kLeast = 10;  // a fraction's bar or a stroke of a letter is not a frame
      if (right - x < kLeast || bottom - y < kLeast) continue;
      bool closed = true;
      for (int along = x; along <= right; ++along) closed = closed && framed(along, bottom);
      for (int down = y; down <= bottom; ++down) closed = closed && framed(right, down);
      const QRect frame(QPoint(x, y), QPoint(right, bottom));
      if (closed) frames.push_back(frame.translated(PanelOnScreen()));
    }
  }
  return frames;
}

// What the dialog in front hides of the statement and of the frames around the answer.
std::vector<std::string> HiddenOfTheWorkedOut(const WorkedOutInk& firstStep) {
  const QRect dialog = FrontWindow().frameGeometry();
  std::vector<std::string> hidden;
  for (const QRect& frame : FramesOnThePanel()) {
    if (frame.intersects(dialog)) {
      hidden.push_back(Text("the frame at ", frame.x(), ", ", frame.y()));
    }
  }
  for (const QRect& overlay : firstStep.overlays) {
    if (overlay.intersects(dialog)) {
      hidden.push_back(Text("the overlay at ", overlay.x(), ", ", overlay.y()));
    }
  }
  for (const QPoint& ink : firstStep.statement) {
    if (dialog.contains(ink)) {
      hidden.push_back(Text("the statement's ink at ", ink.x(), ", ", ink.y()));
      break;
    }
  }
  return hidden;
}

// From its first step to the dialog at its end, where `atTheEnd` is done.
void WorksOut(Student& student, const std::string& lesson, const std::function<void()>& atTheEnd) {
  auto firstStep = std::make_shared<WorkedOutInk>();
  student.Then([=] {
    *firstStep = InkOfTheFirstStep();
    Click("CONTINUE");
  });
  student.KeepsClicking("CONTINUE").Then([=] {
    EXPECT_THAT(HiddenOfTheWorkedOut(*firstStep), IsEmpty()) << lesson;
    ExpectTheLessonWindowsTitle(lesson);
    atTheEnd();
  });
}

TEST(DialogsOverALesson, TheEndOfAnExampleOrAnExplanationLeavesTheStatementAndTheAnswerInView) {
  const Course course{.lessons = CourseLessons()};
  for (const std::string& lesson : LessonsWithProblems()) {
    Student student;
    student.Clicks("SEE EXAMPLES");
    WorksOut(student, lesson, [] {
      EXPECT_TRUE(IsShowing("Would you like to see another example?"));
      Click("No");
    });
    student.Then([] { Click(picAnswer(1).widget()); }).Clicks("See Explanation of Problem");
    WorksOut(student, lesson, [] { Click("Leave Lesson"); });
    StartLesson(course, RequestFor(lesson));
  }
}

TEST(ProblemReview, IsWideEnoughForTheWholeTitle) {
  for (const char* title :
       {"Simplifying Trigonometric Expressions", "Trig Functions of Angle Measures"}) {
    Student student;
    student.Then([] { ExpectRoomForTheWholeTitle(FrontWindow()); });
    student.Clicks("Continue");
    frmTestProbReview(title, true, 1, {"", 'B', 'D'});
  }
}

}  // namespace
}  // namespace trig
