#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

// The modal dialogs of examples, practice and tests. Each shows what it is given and returns the
// student's decision. Closing one, by its title bar or Esc, is its "Cancel" or "Continue".
namespace trig {

enum class CorrectOption { TryAgain, DifferentProblem, SeeExplanation, LeaveLesson };

// frmCorrect, under the lesson window's title. It cannot be dismissed without a choice. It leaves
// the problem in view: see below.
CorrectOption frmCorrect(bool correct);
// The same dialog without a verdict, for the end of an explanation. It leaves what is kept in view.
CorrectOption frmCorrectShowOptions(const std::vector<Rect>& kept);

// A question with Yes and No, under the lesson window's title, that leaves what is kept in view.
// Closing it is a No.
bool AskOverLesson(std::string_view question, const std::vector<Rect>& kept);

// Returns the number of problems from each lesson, or nothing for "Cancel". Of the unit's
// `lessonCount` lessons, `testedLessonCount` give problems.
std::optional<int> frmChapterTestStart(const std::string& unitName, int lessonCount,
                                       int testedLessonCount);

struct ResultRow {
  std::string lessonShortTitle;
  char correctLetter = ' ';
  char chosenLetter = ' ';
  bool IsCorrect() const { return chosenLetter == correctLetter; }
};

// Both return the number, from 1, of the problem to review, or nothing for "Continue".
std::optional<int> frmLessonTestResults(const std::string& lessonTitle,
                                        const std::vector<ResultRow>& rows);
std::optional<int> frmChapterTestResults(const std::string& unitName,
                                         const std::vector<ResultRow>& rows);

// Returns true for "See Explanation". It leaves the problem under review in view: see below.
bool frmTestProbReview(const std::string& lessonTitle, bool isUnitTest, int problemNumber,
                       const ResultRow& row);

// What a dialog over the lesson window keeps in view is given in pixels of the page. Of a problem,
// that is its answer boxes and its question, which is whatever is drawn above them.
std::vector<Rect> ProblemOnPage();
// All that is drawn: each band of the lesson panel's ink, and each overlay that shows.
std::vector<Rect> DrawnOnPage();

// What a dialog over the lesson window should leave in view, in pixels of the screen.
struct LessonSight {
  Rect window;             // with its frame
  Rect lesson;             // the part of the lesson panel that shows
  std::vector<Rect> kept;  // as far as it shows
};

// The lesson window as it stands, once it has scrolled to bring what is kept into view.
LessonSight LessonInSight(const std::vector<Rect>& kept);

// The top-left corner of a window of this size, frame included, on the screen's free room: clear
// of what is kept when there is room for that, else over as little of it as may be; then over as
// little of the lesson panel as may be, and off the lesson window if it can be; and near what is
// kept.
Point PlaceClearOf(const LessonSight& sight, Rect screen, int width, int height);

}  // namespace trig
