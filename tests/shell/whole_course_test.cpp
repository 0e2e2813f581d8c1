#include <gmock/gmock.h>

#include <QListWidget>

#include <set>

#include "base/curriculum.h"
#include "base/text.h"
#include "flow/activity.h"
#include "forms/menu_form.h"
#include "forms/surfaces.h"
#include "harness/temp_folder.h"
#include "lessons/lesson_table.h"
#include "records/record_keeping.h"
#include "shell/program.h"
#include "support/answer_key.h"
#include "support/student.h"

namespace trig {
namespace {

constexpr int kUnitTestProblemsPerLesson = 2;

// Takes every lesson and unit test, and notes the records that this should leave.
class Syllabus {
 public:
  Student student;
  std::vector<ResultEntry> expected;

  void TakeLesson(int unitNum, int lessonNum, int rightInTest) {
    Open(unitNum, lessonNum);
    student.KeepsClicking("CONTINUE");
    if (LessonAt(unitNum, lessonNum).unitTestExclude) return;

    ClickWithFirstSeeds("No");
    Answer(true);
    student.Sees("Correct").Clicks("Try a Different Problem");
    Answer(false);
    student.Sees("Incorrect").Clicks("Try a Different Problem");
    expected.push_back({ResultKind::Practice, unitNum, lessonNum, 2, 1});

    ClickWithFirstSeeds("LESSON TEST");
    TakeTest({ResultKind::LessonTest, unitNum, lessonNum, 5, rightInTest});
    student.Clicks("Return to Menu");
  }

  void TakeUnitTest(int unitNum, int length, int right) {
    const int lessonNum = static_cast<int>(UnitAt(unitNum).lessons.size());
    Open(unitNum, lessonNum);
    student.Clicks(Text(kUnitTestProblemsPerLesson));
    ClickWithFirstSeeds("Begin Unit Test");
    TakeTest({ResultKind::UnitTest, unitNum, lessonNum, length, right});
  }

 private:
  void Open(int unitNum, int lessonNum) {
    student.Then([=] {
      auto& menu = dynamic_cast<MenuForm&>(FrontWindow());
      menu.lstChapter->setCurrentRow(unitNum - 1);
      menu.lstLesson->setCurrentRow(lessonNum - 1);
      Click("Start Lesson");
    });
  }

  void ClickWithFirstSeeds(const std::string& caption) {
    student.Then([=, this] {
      student.host.nextSeed = 0;
      Click(caption);
    });
  }

  void Answer(bool rightly) {
    student.Then([=] {
      const int right = RightBox(gLesson.unitNum, gLesson.lessonNum, gLesson.problemSeed);
      Click(picAnswer(rightly ? right : right % 4 + 1).widget());
    });
  }

  void TakeTest(const ResultEntry& result) {
    for (int problem = 0; problem < result.attempted; ++problem) Answer(problem < result.correct);
    student.Clicks("Review Problem", result.attempted - 1).Clicks("See Explanation");
    student.Clicks("CONTINUE").Clicks("END EXPLANATION").Clicks("Continue");
    expected.push_back(result);
  }
};

// The seeds of the lesson's problems: two in practice, and those that both tests give it, every
// section drawing from seed 0 on.
std::set<int> SeedsUsed(VirtualHost& host, int unitNum, int lessonNum) {
  const Course course{.lessons = CourseLessons()};
  std::set<int> seeds = {0, 1};
  host.nextSeed = 0;
  for (const TestProblem& problem : PlanLessonTest(course, unitNum, lessonNum).plan) {
    seeds.insert(problem.seed);
  }
  host.nextSeed = 0;
  for (const TestProblem& problem :
       PlanUnitTest(course, unitNum, kUnitTestProblemsPerLesson).plan) {
    if (problem.lessonNum == lessonNum) seeds.insert(problem.seed);
  }
  return seeds;
}

std::string StoredCodes() {
  std::string codes;
  for (int unitNum = 1; unitNum <= std::ssize(Curriculum()); ++unitNum) {
    codes += Text(" ", static_cast<char>(CurrentStatus().OfUnit(unitNum)), ":");
    for (int lessonNum = 1; lessonNum <= std::ssize(UnitAt(unitNum).lessons); ++lessonNum) {
      codes += static_cast<char>(CurrentStatus().OfLesson(unitNum, lessonNum));
    }
  }
  return codes;
}

TEST(WholeCourse, LeavesTheRecordsAndProgressOfWhatWasAnswered) {
  const TempFolder folder;
  folder.Write("STUDENTS.DAT", "Ann Lee              991 ");
  Syllabus course;
  course.student.Clicks("Log In");
  for (int unitNum = 1; unitNum <= std::ssize(Curriculum()); ++unitNum) {
    int unitTestLength = 0;
    for (int lessonNum = 1; lessonNum < std::ssize(UnitAt(unitNum).lessons); ++lessonNum) {
      course.TakeLesson(unitNum, lessonNum, unitNum == 3 && lessonNum == 2 ? 2 : 3);
      if (LessonAt(unitNum, lessonNum).unitTestExclude) continue;
      for (const int seed : SeedsUsed(course.student.host, unitNum, lessonNum)) {
        RightBox(unitNum, lessonNum, seed);
      }
      unitTestLength += kUnitTestProblemsPerLesson;
    }
    course.TakeUnitTest(unitNum, unitTestLength, unitNum == 4 ? 4 : 5);
  }
  course.student.Then(CloseByTitleBar);
  RunProgram(folder.path);

  std::vector<ResultEntry> stored = ReadResults(folder);
  for (ResultEntry& result : stored) result.minutes = 0;
  EXPECT_EQ(stored, course.expected);

  course.student.Clicks("Log In").Then(CloseByTitleBar);
  RunProgram(folder.path);
  EXPECT_EQ(StoredCodes(), " C: CCCCC C:CCCCC W:CTCCC W:CCCCT C:CCCC");
  ResetRecords();
}

}  // namespace
}  // namespace trig
