#pragma once

#include <optional>
#include <string>
#include <vector>

// The modal dialogs of practice and tests. Each shows what it is given and returns the student's
// decision. Closing one, by its title bar or Esc, is its "Cancel" or "Continue".
namespace trig {

enum class CorrectOption { TryAgain, DifferentProblem, SeeExplanation, LeaveLesson };

// frmCorrect. It cannot be dismissed without a choice.
CorrectOption frmCorrect(bool correct);
// The same dialog without a verdict, for the end of an explanation.
CorrectOption frmCorrectShowOptions();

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

// Returns true for "See Explanation".
bool frmTestProbReview(const std::string& lessonTitle, bool isUnitTest, int problemNumber,
                       const ResultRow& row);

}  // namespace trig
