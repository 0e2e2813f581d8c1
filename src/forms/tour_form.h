#pragma once

#include "forms/course_look.h"
#include "platform/picture_box.h"

namespace trig {

// The parts of the lesson window that the tour stops at.
enum class TourSight { Board, Sections, Continue, AnswerBoxes, AnimationSpeed, ReturnToMenu };

// A small lesson window with a frame around the sight. What is white in it is meant to be left out.
Canvas frmTourHoldPictures(TourSight sight);

class TourForm : public CourseDialog {
 public:
  TourForm();

  PictureBox picTarget;
  QLabel* const lblHeading;
  QLabel* const lblText;
  QPushButton* cmdNext;
  QPushButton* cmdBack;
};

}  // namespace trig
