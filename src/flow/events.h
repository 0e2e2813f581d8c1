#pragma once

#include <memory>

#include "flow/activity.h"
#include "flow/starter.h"

class QObject;

// What the student does in the lesson window. The handlers do no lesson work: they leave requests,
// which the lesson finds when its wait ends.
namespace trig {

enum class Step { None, Continue, Begin, End };

struct Requests {
  Step step = Step::None;
  int answerChoice = 0;  // the box picked
  bool restart = false;  // run the lesson procedure again, from gLesson
  bool returnToMenu = false;
  bool exitProgram = false;

  bool Leaving() const { return restart || returnToMenu; }
};

inline Requests gRequests;

// The entry last picked in the drawing list, from 0.
inline int gDrawingSubIndex = -1;

// Shows the lesson window, with its handlers connected, for as long as it lives.
class OpenLessonWindow {
 public:
  OpenLessonWindow(const Course& course, const char* returnCaption);
  ~OpenLessonWindow();

 private:
  std::unique_ptr<QObject> connections_;
};

// Back to "Slower". The speed otherwise lasts from one lesson to the next.
void ResetAnimationSpeed();

// Restarts the lesson at the beginning of a section, ending any test.
void ChooseSection(ActivityType section, Repeat repeat = Repeat::No);

// Both end at once, with nothing, when a request to leave is pending or arrives.
Step WaitForStep();
int WaitForPick();

}  // namespace trig
