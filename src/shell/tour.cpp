#include <QLabel>
#include <QPushButton>

#include "base/text.h"
#include "figures/images.h"
#include "forms/tour_form.h"
#include "platform/qt.h"
#include "shell/help.h"

namespace trig {
namespace {

struct TourStop {
  TourSight sight;
  const char* heading;
  const char* text;
};

constexpr TourStop kStops[] = {
    {TourSight::Board, "The lesson window",
     "Everything is taught on the blue board: ideas, worked examples and problems."},
    {TourSight::Sections, "The four sections",
     "Learn the concept, see examples, practice, and then take the lesson test. You can change "
     "to another section whenever you like."},
    {TourSight::Continue, "One step at a time",
     "The lesson waits for you. Click CONTINUE when you are ready for the next step."},
    {TourSight::AnswerBoxes, "Answering",
     "Work the problem out on paper, and then click the box containing the best answer."},
    {TourSight::AnimationSpeed, "Animation",
     "In the examples, numbers move to their places in the formulas. Choose how fast."},
    {TourSight::ReturnToMenu, "Leaving",
     "\"Return to Menu\" records your practice results and takes you back to the list of lessons."},
};
constexpr int kStopCount = std::ssize(kStops);

void ShowStop(TourForm& form, int index) {
  const TourStop& stop = kStops[index];
  form.picTarget.Cls();
  DisplayTransparentImageOn(frmTourHoldPictures(stop.sight), form.picTarget, {.row = 2, .col = 1});
  form.lblHeading->setText(ToQt(Text(index + 1, " of ", kStopCount, ": ", stop.heading)));
  form.lblText->setText(stop.text);
  form.cmdBack->setEnabled(index > 0);
  form.cmdNext->setEnabled(index + 1 < kStopCount);
}

}  // namespace

void frmTour() {
  TourForm form;
  int index = 0;
  QObject::connect(form.cmdBack, &QPushButton::clicked, [&] { ShowStop(form, --index); });
  QObject::connect(form.cmdNext, &QPushButton::clicked, [&] { ShowStop(form, ++index); });
  ShowStop(form, index);
  form.cmdNext->setFocus();
  form.Run();
}

}  // namespace trig
