#include "harness/lesson_walk.h"

#include <map>
#include <utility>

#include "base/choices.h"
#include "base/curriculum.h"
#include "base/text.h"
#include "flow/activity.h"
#include "forms/surfaces.h"
#include "harness/controls.h"
#include "harness/virtual_host.h"
#include "lessons/lesson_table.h"
#include "platform/transcript.h"

namespace trig {
namespace {

class Walker : public TranscriptListener {
 public:
  Walker(Section section, int seed, const std::function<void(int)>& atEachStep)
      : section_(section), atEachStep_(atEachStep) {
    if (section != Section::Test) walks.push_back({.seed = seed});
    host_.nextSeed = seed;
    host_.onWait = [this] { Act(); };
    SetTranscriptListener(this);
  }
  ~Walker() override { SetTranscriptListener(nullptr); }

  // One for each problem of a test, else one.
  std::vector<Walk> walks;

 private:
  void Printed(const PictureBox& surface, const std::string& text) override {
    for (int box = 1; box <= kMaxAnswerBoxes; ++box) {
      if (&surface != &picAnswer(box)) continue;
      inBoxes_[box] += text;
      return;
    }
    printed_.push_back(text);
  }

  void Cut(const std::string& text) override {
    if (Wanted()) cut_ = text;
  }

  bool Wanted() const {
    constexpr ScreenMode kModes[] = {ScreenMode::Teaching, ScreenMode::Example,
                                     ScreenMode::NewProblem, ScreenMode::PracticeExplanation,
                                     ScreenMode::TestProblem};
    return !finished_ && gLesson.screenMode == kModes[static_cast<int>(section_)];
  }

  void Act() {
    if (QApplication::activeModalWidget()) return AnswerDialog();
    if (Wanted()) NoteStep();
    printed_.clear();
    inBoxes_.clear();

    if (finished_ || (section_ == Section::Concept && !Wanted())) {
      Click("Return to Menu");
    } else if (section_ == Section::Test && Wanted()) {
      Click(picAnswer(1).widget());
    } else if (PosesProblem(gLesson.screenMode)) {
      Click(picAnswer(++lastTried_).widget());
    } else if (Wanted()) {
      Click("CONTINUE");
    } else {
      constexpr const char* kEntries[] = {"", "SEE EXAMPLES", "PRACTICE PROBLEMS",
                                          "PRACTICE PROBLEMS", "LESSON TEST"};
      Click(kEntries[static_cast<int>(section_)]);
    }
  }

  void NoteStep() {
    if (section_ == Section::Test && std::ssize(walks) < gLesson.test->ShownNumber()) {
      walks.emplace_back();
    }
    Walk& walk = walks.back();
    walk.steps.push_back(printed_);
    for (int box = 1; box <= kMaxAnswerBoxes && picAnswer(box).Visible(); ++box) {
      walk.choices.push_back(inBoxes_[box]);
    }
    if (atEachStep_) atEachStep_(++stepCount_);
    if (!cut_.empty()) {
      throw std::runtime_error(Text("step ", stepCount_, ": ", Quoted(cut_), " is cut off"));
    }
  }

  // A problem is tried with every box in turn, so `right` is what scoring really accepts.
  void AnswerDialog() {
    if (section_ == Section::Problem) {
      Walk& walk = walks.back();
      if (IsShowing("Correct")) walk.right += AnswerLetter(lastTried_);
      return Click(lastTried_ < std::ssize(walk.choices) ? "Try problem again" : "Leave Lesson");
    }
    if (section_ == Section::Test) return TestResults();
    if (!Wanted()) return Click("See Explanation of Problem");
    finished_ = true;
    Click(section_ == Section::Example ? "No" : "Leave Lesson");
  }

  // The test holds what it took for right, and the seed of each problem.
  void TestResults() {
    if (!gLesson.test || !gLesson.test->Finished() || gLesson.test->plan.size() != walks.size()) {
      throw std::runtime_error("the lesson test did not pose a problem at each wait");
    }
    for (size_t i = 0; i < walks.size(); ++i) {
      walks[i].seed = gLesson.test->plan[i].seed;
      walks[i].right = gLesson.test->plan[i].correctLetter;
    }
    finished_ = true;
    Click("Continue");
  }

  VirtualHost host_;
  const Section section_;
  const std::function<void(int)>& atEachStep_;
  std::vector<std::string> printed_;
  std::map<int, std::string> inBoxes_;
  std::string cut_;
  int lastTried_ = 0;
  int stepCount_ = 0;
  bool finished_ = false;
};

std::vector<Walk> Walks(const std::string& title, Section section, int seed,
                        const std::function<void(int)>& atEachStep) {
  Walker walker(section, seed, atEachStep);
  StartLesson({.lessons = CourseLessons()}, RequestFor(title));
  QCoreApplication::processEvents();  // or they pile up over thousands of walks
  if (walker.walks.empty() || walker.walks.front().steps.empty()) {
    throw std::runtime_error("nothing was shown");
  }
  return std::move(walker.walks);
}

}  // namespace

Walk WalkLesson(const std::string& title, Section section, int seed,
                const std::function<void(int)>& atEachStep) {
  return Walks(title, section, seed, atEachStep).front();
}

std::vector<Walk> WalkLessonTest(const std::string& title, int seed,
                                 const std::function<void(int)>& atEachStep) {
  return Walks(title, Section::Test, seed, atEachStep);
}

LessonRequest RequestFor(const std::string& lessonTitle) {
  for (int unitNum = 1; unitNum <= std::ssize(Curriculum()); ++unitNum) {
    for (int lessonNum = 1; lessonNum < std::ssize(UnitAt(unitNum).lessons); ++lessonNum) {
      const std::string& title = LessonAt(unitNum, lessonNum).title;
      if (ToUpper(title) == ToUpper(lessonTitle)) return {title, unitNum, lessonNum};
    }
  }
  throw std::runtime_error("there is no lesson " + Quoted(lessonTitle));
}

}  // namespace trig
