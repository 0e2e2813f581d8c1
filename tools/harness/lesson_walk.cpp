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
    host_.nextSeed = seed;
    host_.onWait = [this] { Act(); };
    SetTranscriptListener(this);
  }
  ~Walker() override { SetTranscriptListener(nullptr); }

  Walk walk;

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
                                     ScreenMode::NewProblem, ScreenMode::PracticeExplanation};
    return !finished_ && gLesson.screenMode == kModes[static_cast<int>(section_)];
  }

  void Act() {
    if (QApplication::activeModalWidget()) return AnswerDialog();
    if (Wanted()) NoteStep();
    printed_.clear();
    inBoxes_.clear();

    if (finished_ || (section_ == Section::Concept && !Wanted())) {
      Click("Return to Menu");
    } else if (PosesProblem(gLesson.screenMode)) {
      Click(picAnswer(++lastTried_).widget());
    } else if (Wanted()) {
      Click("CONTINUE");
    } else {
      Click(section_ == Section::Example ? "SEE EXAMPLES" : "PRACTICE PROBLEMS");
    }
  }

  void NoteStep() {
    walk.steps.push_back(printed_);
    for (int box = 1; box <= kMaxAnswerBoxes && picAnswer(box).Visible(); ++box) {
      walk.choices.push_back(inBoxes_[box]);
    }
    if (atEachStep_) atEachStep_(static_cast<int>(walk.steps.size()));
    if (!cut_.empty()) {
      throw std::runtime_error(Text("step ", walk.steps.size(), ": ", Quoted(cut_), " is cut off"));
    }
  }

  // A problem is tried with every box in turn, so `right` is what scoring really accepts.
  void AnswerDialog() {
    if (section_ == Section::Problem) {
      if (IsShowing("Correct")) walk.right += AnswerLetter(lastTried_);
      return Click(lastTried_ < std::ssize(walk.choices) ? "Try problem again" : "Leave Lesson");
    }
    if (!Wanted()) return Click("See Explanation of Problem");
    finished_ = true;
    Click(section_ == Section::Example ? "No" : "Leave Lesson");
  }

  VirtualHost host_;
  const Section section_;
  const std::function<void(int)>& atEachStep_;
  std::vector<std::string> printed_;
  std::map<int, std::string> inBoxes_;
  std::string cut_;
  int lastTried_ = 0;
  bool finished_ = false;
};

}  // namespace

Walk WalkLesson(const std::string& title, Section section, int seed,
                const std::function<void(int)>& atEachStep) {
  Walker walker(section, seed, atEachStep);
  StartLesson({.lessons = CourseLessons()}, RequestFor(title));
  QCoreApplication::processEvents();  // or they pile up over thousands of walks
  if (walker.walk.steps.empty()) throw std::runtime_error("nothing was shown");
  return std::move(walker.walk);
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
