#include "flow/events.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QListWidget>

#include "base/text.h"
#include "figures/block_mover.h"
#include "forms/lesson_form.h"
#include "forms/surfaces.h"
#include "platform/dialogs.h"
#include "platform/host.h"

namespace trig {
namespace {

constexpr double kAnimDelays[] = {0.005, 0.002, 0};  // Slower, Faster, Turbo
constexpr double kDebounceSeconds = 0.1;

int gAnimSpeed = 1;
double gWaitStartTime = 0;

using Handler = std::function<void()>;

// Ignored while something moves, and once the student has asked to leave.
Handler Locked(Handler handler) {
  return [handler = std::move(handler)] {
    if (!gDelayBusy && !gAnimBusy && !gRequests.returnToMenu) handler();
  };
}

// Also ignored when it comes so soon that it was meant for the screen before.
Handler Debounced(Handler handler) {
  return Locked([handler = std::move(handler)] {
    if (TheHost().Now() - gWaitStartTime >= kDebounceSeconds) handler();
  });
}

// A test that is scored and saved has nothing left to lose.
bool MayEndTest() {
  return !gLesson.test || gLesson.test->Finished() ||
         AskYesNo(Text("You are doing a ", TestName(gLesson.test->kind),
                       ".\r\n\r\nDo you want to end the test?"),
                  MessageIcon::Warning);
}

void AskToReturn() {
  if (!gRequests.returnToMenu && MayEndTest()) gRequests.returnToMenu = true;
}

void picNav_Click(int section) {
  if (MayEndTest()) ChooseSection(static_cast<ActivityType>(section));
}

void picScreenNum_Click(int screen) {
  ChooseSection(ActivityType::LessonConcept);
  gLesson.screenNum = std::clamp(screen, 1, std::max(gLesson.screenCount, 1));
}

void cmdNavigate_Click(NavigateButton button) {
  using enum NavigateButton;
  switch (button) {
    case PreviousScreen:
      return picScreenNum_Click(gLesson.screenNum - 1);
    case NextScreen:
      return picScreenNum_Click(gLesson.screenNum + 1);
    case FirstScreen:
      return picScreenNum_Click(1);
    case ReturnToMenu:
      return AskToReturn();
    case Continue:
      gRequests.step = Step::Continue;
      return;
    case BeginExample:
    case BeginExplanation:
    case BeginTestExplanation:
      gRequests.step = Step::Begin;
      return;
    case EndExample:
    case EndExplanation:
    case EndTestExplanation:
      gRequests.step = Step::End;
      return;
  }
}

void mnuFileRestart_Click() {
  // The diagnostic test belongs to no lesson; it shows its problem again.
  if (gLesson.activityType == ActivityType::Diagnostic) {
    gRequests.restart = true;
    return;
  }
  if (!MayEndTest()) return;
  gRequests.restart = true;
  gLesson.test.reset();
  gLesson.activityType = ActivityType::LessonConcept;
}

void mnuFileExit_Click() {
  if (MayEndTest()) gRequests.returnToMenu = gRequests.exitProgram = true;
}

void optAnimSpeed_Click(int speed) {
  Locked([speed] { gAnimSpeed = speed; })();
  // An ignored click must not leave its button checked.
  frmPR().optAnimSpeed[gAnimSpeed]->setChecked(true);
  gAnimDelay = kAnimDelays[gAnimSpeed - 1];
}

void ConnectButtons(LessonForm& form, QObject* context) {
  const auto onClick = [context](QAbstractButton* button, const Handler& handler) {
    QObject::connect(button, &QAbstractButton::clicked, context, handler);
  };
  for (const auto& [id, button] : form.cmdNavigate) {
    onClick(button, Debounced(std::bind_front(cmdNavigate_Click, id)));
  }
  for (const auto& [section, button] : form.picNav) {
    onClick(button, Locked(std::bind_front(picNav_Click, section)));
  }
  for (const auto& [screen, button] : form.picScreenNum) {
    onClick(button, Debounced(std::bind_front(picScreenNum_Click, screen)));
  }
  for (const auto& [speed, button] : form.optAnimSpeed) {
    onClick(button, std::bind_front(optAnimSpeed_Click, speed));
  }
}

void ConnectSurfaces(LessonForm& form, QObject* context) {
  form.pnlLesson.OnClick(Locked([] { gRequests.step = Step::Continue; }));
  for (int box = 1; box <= kOverlayCount; ++box) {
    picAnswer(box).OnClick(Locked([box] { gRequests.answerChoice = box; }));
  }
  QObject::connect(form.lstDrawingSubs, &QListWidget::itemClicked, context, [] {
    gDrawingSubIndex = frmPR().lstDrawingSubs->currentRow();
    gRequests.step = Step::Continue;
  });
}

void ConnectMenus(LessonForm& form, const Course& course, QObject* context) {
  const std::pair<QAction*, Handler> commands[] = {
      {form.mnuFileRestart, mnuFileRestart_Click},
      {form.mnuFileReturn, AskToReturn},
      {form.mnuFileExit, mnuFileExit_Click},
      {form.mnuHelpProgramOverview, course.showProgramOverview},
      {form.mnuHelpTechSupport, course.showTechSupport},
      {form.mnuHelpAbout, course.showAbout}};
  for (const auto& [action, handler] : commands) {
    if (handler) QObject::connect(action, &QAction::triggered, context, Locked(handler));
  }
}

void WaitFor(const std::function<bool()>& done) {
  gRequests.step = Step::None;
  gRequests.answerChoice = 0;
  gWaitStartTime = TheHost().Now();
  TheHost().WaitUntil([&] { return done() || gRequests.Leaving(); });
}

}  // namespace

OpenLessonWindow::OpenLessonWindow(const Course& course, const char* returnCaption)
    : connections_(std::make_unique<QObject>()) {
  LessonForm& form = frmPR();
  ConnectButtons(form, connections_.get());
  ConnectSurfaces(form, connections_.get());
  ConnectMenus(form, course, connections_.get());
  form.onDismiss = AskToReturn;

  gRequests = {};
  optAnimSpeed_Click(gAnimSpeed);
  form.cmdNavigate[NavigateButton::ReturnToMenu]->setText(returnCaption);
  form.HideScreenSquares();
  form.lblPracticeResults->hide();
  form.Open();
}

OpenLessonWindow::~OpenLessonWindow() {
  frmPR().onDismiss = nullptr;
  frmPR().hide();
}

void ResetAnimationSpeed() { gAnimSpeed = 1; }

void ChooseSection(ActivityType section, Repeat repeat) {
  gLesson.test.reset();
  if (section == ActivityType::LessonTest) {
    gLesson.test = PlanLessonTest(*gLesson.course, gLesson.unitNum, gLesson.lessonNum);
  }
  gLesson.activityType = section;
  gLesson.repeat = repeat;
  gLesson.screenNum = 1;
  gRequests.restart = true;
}

Step WaitForStep() {
  WaitFor([] { return gRequests.step != Step::None; });
  return gRequests.Leaving() ? Step::None : gRequests.step;
}

int WaitForPick() {
  WaitFor([] { return gRequests.answerChoice != 0; });
  return gRequests.Leaving() ? 0 : gRequests.answerChoice;
}

}  // namespace trig
