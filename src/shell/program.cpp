#include "shell/program.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

#include "base/fatal.h"
#include "base/text.h"
#include "devdocs/documentation.h"
#include "flow/events.h"
#include "flow/scoring.h"
#include "forms/course_look.h"
#include "forms/pictures.h"
#include "lessons/lesson_table.h"
#include "platform/dialogs.h"
#include "platform/font.h"
#include "platform/hourglass.h"
#include "platform/programs.h"
#include "records/record_keeping.h"
#include "shell/help.h"
#include "shell/login.h"
#include "shell/settings.h"

namespace trig {
namespace {

LoginOutcome RunLogin(const std::filesystem::path& programFolder) {
  const Settings settings = ReadSettings(programFolder);
  if (settings.doubt) ShowMessage(*settings.doubt, MessageIcon::Information, "Settings");
  if (settings.mode == RecordKeepingMode::SingleUser) return frmLogin(programFolder);
  return frmNetworkLogin(programFolder / "..", settings.passwordOffset);
}

void StartLauncher(const std::filesystem::path& programFolder) {
  const std::filesystem::path launcher = programFolder / ".." / "QuendelMenu.exe";
  std::error_code absent;
  if (std::filesystem::is_regular_file(launcher, absent) && !StartProgram(launcher)) {
    std::fprintf(stderr, "trigcourse: cannot start %s\n", launcher.c_str());
  }
}

// Text in other faces overlaps and is cut, so whoever looks after the computer should know why.
void WarnOfMissingFaces() {
  std::string faces;
  for (const auto& [family, package] : MissingLessonFaces()) {
    faces += Text("\n", family, ", from the Debian package ", package);
  }
  if (faces.empty()) return;
  ShowMessage(Text("This computer lacks fonts that the lessons are drawn in, so some of their text "
                   "will overlap or be cut off:\n",
                   faces, "\n\nPlease tell your teacher."),
              MessageIcon::Warning, "Missing Fonts");
}

}  // namespace

int RunProgram(const std::filesystem::path& programFolder) {
  Course course{.lessons = CourseLessons(),
                .showProgramOverview = frmHelp,
                .showTechSupport = frmTechSupport,
                .showAbout = frmAbout};
  course.lessons.push_back({kDocumentationTitle, ShowDeveloperDocumentation});
  ResetAnimationSpeed();
  gTestingCounter = 0;
  return RunProgram(programFolder,
                    [&](const LessonRequest& request) { return StartLesson(course, request); });
}

int RunProgram(const std::filesystem::path& programFolder, const LessonRunner& runLesson) {
  QApplication::setWindowIcon(CourseIcon());
  WarnOfMissingFaces();
  ResetRecords();
  if (RunLogin(programFolder) == LoginOutcome::Exit || frmMenu(runLesson) == MenuOutcome::Exit) {
    StartLauncher(programFolder);
  }
  return EXIT_SUCCESS;
}

void ShowFatalErrors() {
  SetFatalHandler([](const FatalError& error) {
    if (!error.showMessage) return;
    PutAwayHourglasses();
    ShowMessage(error.message, MessageIcon::Error, kCourseTitle);
  });
}

}  // namespace trig
