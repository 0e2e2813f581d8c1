#include "shell/main_menu.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>

#include "base/curriculum.h"
#include "base/text.h"
#include "forms/information_dialogs.h"
#include "forms/menu_form.h"
#include "platform/dialogs.h"
#include "platform/qt.h"
#include "records/record_keeping.h"
#include "shell/help.h"

namespace trig {
namespace {

std::string StudentLine() {
  if (!CurrentLogin()) return "Not logged in: your results will not be saved";
  return "Student: " + CurrentLogin()->student.name;
}

std::string ProgressKey() {
  return Text("W = worked on        T = tested, but below ", CurrentStatus().PassingPercent(),
              "%        C = completed: last test passed");
}

std::vector<std::string> ActivityRow(const ResultEntry& result) {
  constexpr const char* kKindNames[] = {"Practice", "Lesson Test", "Unit Test"};
  const std::string& subject = result.kind == ResultKind::UnitTest
                                   ? UnitAt(result.unitNum).name
                                   : LessonAt(result.unitNum, result.lessonNum).shortTitle;
  return {subject, kKindNames[static_cast<int>(result.kind)], Text(result.attempted),
          Text(result.correct), Text(result.minutes)};
}

void ShowActivities() {
  constexpr char kTitle[] = "Activities of This Run";
  if (RunActivities().empty()) {
    return ShowMessage("No practice or test has been recorded since the program was started.",
                       MessageIcon::Information, kTitle);
  }
  std::vector<std::vector<std::string>> rows;
  for (const ResultEntry& result : RunActivities()) rows.push_back(ActivityRow(result));
  ShowTable(
      kTitle, StudentLine(),
      {{"Lesson or unit"}, {"Activity"}, {"Attempted", true}, {"Correct", true}, {"Minutes", true}},
      rows);
}

class MainMenu {
 public:
  explicit MainMenu(const LessonRunner& runLesson) : runLesson_(runLesson) {
    form_.lblStudent->setText(ToQt(StudentLine()));
    for (const Unit& unit : Curriculum()) form_.lstChapter->addItem(ToQt(unit.name));
    QObject::connect(form_.lstChapter, &QListWidget::currentRowChanged, [this] { ListLessons(); });
    QObject::connect(form_.mnuShowProgress, &QAction::toggled, [this] { DrawProgressCodes(); });
    form_.lstChapter->setCurrentRow(0);
    form_.lstChapter->setFocus();
  }

  MenuOutcome Run() {
    while (!outcome_) {
      Show();
      Obey(form_.WaitForCommand());
    }
    return *outcome_;
  }

 private:
  int UnitNum() const { return form_.lstChapter->currentRow() + 1; }
  int LessonNum() const { return form_.lstLesson->currentRow() + 1; }

  void ListLessons() {
    form_.lstLesson->clear();
    for (const LessonEntry& lesson : UnitAt(UnitNum()).lessons) {
      form_.lstLesson->addItem(ToQt(lesson.title));
    }
    form_.lstLesson->setCurrentRow(0);
    DrawProgressCodes();
  }

  void DrawProgressCodes() {
    const bool shown = form_.mnuShowProgress->isChecked();
    const auto letter = [shown](ProgressCode code) {
      return static_cast<char>(shown ? code : ProgressCode::None);
    };
    std::string ofUnits, ofLessons;
    for (int unitNum = 1; unitNum <= form_.lstChapter->count(); ++unitNum) {
      ofUnits += letter(CurrentStatus().OfUnit(unitNum));
    }
    for (int lessonNum = 1; lessonNum <= form_.lstLesson->count(); ++lessonNum) {
      ofLessons += letter(CurrentStatus().OfLesson(UnitNum(), lessonNum));
    }
    form_.ShowProgressCodes(ofUnits, ofLessons);
    form_.lblProgressKey->setText(ToQt(shown ? ProgressKey() : ""));
  }

  void Show() {
    if (form_.isVisible()) return;
    DrawProgressCodes();
    form_.show();
    form_.activateWindow();
  }

  void Obey(MenuCommand command) {
    switch (command) {
      case MenuCommand::StartLesson:
        Start(LessonAt(UnitNum(), LessonNum()).title);
        return;
      case MenuCommand::DeveloperDocumentation:
        Start(kDocumentationTitle);
        return;
      case MenuCommand::DiagnosticTest:
        return RunDiagnosticTest();
      case MenuCommand::Activities:
        return ShowActivities();
      case MenuCommand::ProgramOverview:
        return frmHelp();
      case MenuCommand::Tour:
        return frmTour();
      case MenuCommand::TechSupport:
        return frmTechSupport();
      case MenuCommand::About:
        return frmAbout();
      case MenuCommand::Exit:
        outcome_ = MenuOutcome::Exit;
        return;
      case MenuCommand::Close:
        outcome_ = MenuOutcome::Closed;
        return;
    }
  }

  LessonOutcome Start(const std::string& title) {
    form_.hide();
    const LessonOutcome outcome = runLesson_({title, UnitNum(), LessonNum()});
    if (outcome == LessonOutcome::ExitProgram) outcome_ = MenuOutcome::Exit;
    return outcome;
  }

  void RunDiagnosticTest() {
    if (const auto why = WhyDiagnosticUnsavable()) {
      return ShowMessage(Text("The results of the diagnostic test cannot be saved, because ",
                              *why, ". Please tell your teacher."),
                         MessageIcon::Warning, kDiagnosticTestTitle);
    }
    if (!AskYesNo("The diagnostic test has 30 problems from the whole course. Do you want to take "
                  "it now?")) {
      return;
    }
    if (Start(kDiagnosticTestTitle) != LessonOutcome::ReturnToMenu) return;
    Show();
    ShowMessage("You have completed the diagnostic test.", MessageIcon::Information,
                kDiagnosticTestTitle);
  }

  const LessonRunner& runLesson_;
  MenuForm form_;
  std::optional<MenuOutcome> outcome_;
};

}  // namespace

MenuOutcome frmMenu(const LessonRunner& runLesson) { return MainMenu(runLesson).Run(); }

}  // namespace trig
