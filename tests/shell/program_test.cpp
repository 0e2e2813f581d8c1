#include "shell/program.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include <cstdio>
#include <fstream>
#include <thread>

#include "base/fatal.h"
#include "base/text.h"
#include "forms/lesson_form.h"
#include "forms/menu_form.h"
#include "harness/temp_folder.h"
#include "platform/hourglass.h"
#include "platform/locked_file.h"
#include "platform/programs.h"
#include "records/record_keeping.h"
#include "records/saving.h"
#include "support/append_only.h"
#include "support/failing_disk.h"
#include "support/student.h"

namespace trig {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

MenuForm& Menu() { return dynamic_cast<MenuForm&>(FrontWindow()); }

// Those of the units, a slash, and those of the lessons that are listed.
std::string MenuCodes() {
  const auto codes = [](const QListWidget& list) {
    QString letters;
    for (int row = 0; row < list.count(); ++row) {
      letters += list.item(row)->data(kProgressCodeRole).toString();
    }
    return letters.toStdString();
  };
  return codes(*Menu().lstChapter) + "/" + codes(*Menu().lstLesson);
}

// The last list that has the entry, since a unit and a lesson may share their name.
QListWidgetItem& Entry(const QString& text) {
  QList<QListWidgetItem*> found;
  for (QListWidget* list : FrontWindow().findChildren<QListWidget*>()) {
    found += list->findItems(text, Qt::MatchExactly);
  }
  if (found.isEmpty()) throw std::runtime_error("no list has " + text.toStdString());
  return *found.last();
}

auto Picks(const QString& text) {
  return [=] { Entry(text).listWidget()->setCurrentItem(&Entry(text)); };
}

auto DoubleClicks(const QString& text) {
  return [=] {
    QListWidget& list = *Entry(text).listWidget();
    DoubleClick(*list.viewport(), list.visualItemRect(&Entry(text)).center());
  };
}

auto Enters(const QString& text) {
  return [=] {
    FrontWindow().findChild<QLineEdit*>()->setFocus();
    PressKey(Qt::Key_unknown, text);
    PressKey(Qt::Key_Return);
  };
}

auto Presses(Qt::Key key) {
  return [=] { PressKey(key); };
}

auto Chooses(const std::string& caption) {
  return [=] { ChooseMenuItem(caption); };
}

auto ChoosesHidden(const QString& caption) {
  return [=] {
    EXPECT_ANY_THROW(ChooseMenuItem(caption.toStdString()));
    for (QAction* action : Menu().findChildren<QAction*>()) {
      if (action->text().remove('&') == caption) action->trigger();
    }
  };
}

auto SeesCodes(const std::string& codes) {
  return [=] { EXPECT_EQ(MenuCodes(), codes); };
}

auto Dismisses(const std::string& words) {
  return [=] {
    EXPECT_THAT(VisibleTexts(), testing::Contains(HasSubstr(words)));
    Click("OK");
  };
}

void ExpectNoTextCutOff() {
  QApplication::processEvents();
  for (const QLabel* label : FrontWindow().findChildren<QLabel*>()) {
    if (!label->isVisible()) continue;
    const QSize needed =
        label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->sizeHint();
    EXPECT_EQ(label->size().expandedTo(needed), label->size()) << label->text().toStdString();
  }
}

class ProgramTest : public testing::Test {
 protected:
  ProgramTest() { std::filesystem::create_directory(folder.path / "course"); }
  ~ProgramTest() override { ResetRecords(); }

  void Run() {
    const auto runLesson = [this](const LessonRequest& request) {
      EXPECT_ANY_THROW(FrontWindow()) << "the menu is still showing";
      started.push_back(request);
      return lesson(request);
    };
    EXPECT_EQ(RunProgram(folder.path / "course", runLesson), 0);
  }

  // The first lesson of a unit is practised, and lesson n is tested with n of 5 correct.
  static LessonOutcome Work(const LessonRequest& request) {
    const ActivityResult result{request.unitNum, request.lessonNum, 5, request.lessonNum};
    request.lessonNum == 1 ? SavePracticeRecord(result) : SaveTestRecord(TestKind::Lesson, result);
    return LessonOutcome::ReturnToMenu;
  }

  void SetUpNetwork() {
    folder.Write("course/trigcourse.conf", "# Room 12\r\nmode = network\r\n\r\npassword_offset=1");
    folder.Write("CLASSES.DAT",
                 "Period 2                    8002"
                 "Period 1                   06001");
    folder.Write("STUDENTS.DAT",
                 "Ann Lee              0101      "
                 "Bob Ray              0201tjof  ");
  }

  TempFolder folder;
  Student student;
  std::vector<LessonRequest> started;
  LessonRunner lesson = Work;
};

TEST_F(ProgramTest, ProgressIsThereOnTheNextRunForThatStudentAlone) {
  student.Then(ExpectNoTextCutOff).Then(Enters("Zed & <b>Co")).Then(Presses(Qt::Key_Return));
  student.Then([] { EXPECT_EQ(Menu().lblStudent->text(), "Student: Zed & <b>Co"); });
  student.Then(Picks("Right Triangles")).Clicks("Start Lesson");
  student.Then(DoubleClicks("Right Triangles II"));
  student.Then(Picks("Law of Cosines")).Then(Presses(Qt::Key_Return)).Then(Presses(Qt::Key_Return));
  student.Then(SeesCodes("  W  /WTC  ")).Then(ExpectNoTextCutOff).Clicks("Exit");
  Run();
  EXPECT_THAT(started, ElementsAre(FieldsAre("Right Triangles I", 3, 1, _),
                                   FieldsAre("Right Triangles II", 3, 2, _),
                                   FieldsAre("Law of Cosines", 3, 3, _)));

  student.Then(Enters("Ann")).Then(ExpectNoTextCutOff).Clicks("Log In").Sees("Student: Ann");
  student.Then(Picks("Right Triangles")).Then(SeesCodes("     /     ")).Clicks("Exit");
  Run();

  student.Then(DoubleClicks("Zed & <b>Co"));
  student.Then(Picks("Right Triangles")).Then(SeesCodes("  W  /WTC  "));
  student.Then(Chooses("Show Progress Codes")).Then(SeesCodes("     /     "));
  student.Then(Chooses("Show Progress Codes")).Then(SeesCodes("  W  /WTC  ")).Clicks("Exit");
  Run();
}

TEST_F(ProgramTest, ARealLessonReachesTheHelpAndTheRecordsAndEachRunStartsAfresh) {
  student.Then(Enters("Ann")).Clicks("Log In").Then(Picks("Probability"));
  student.Then(DoubleClicks("Permutations")).Clicks("Turbo");
  student.Then(Chooses("Technical Support")).Sees("Whom to ask").Clicks("Close");
  student.Clicks("PRACTICE PROBLEMS").Then([] { Click(frmPR().picAnswer[0].widget()); });
  student.Clicks("Leave Lesson").Then(SeesCodes("    W/W   ")).Clicks("Exit");
  EXPECT_EQ(RunProgram(folder.path / "course"), 0);
  EXPECT_THAT(folder.Read("course/RECORDS.DAT"),
              testing::MatchesRegex("J59901031426050100100[01]001"));

  student.Clicks("Skip").Then(SeesCodes("     /      ")).Clicks("Start Lesson");
  student.Then([] { EXPECT_TRUE(frmPR().optAnimSpeed[1]->isChecked()); }).Then(Chooses("Exit"));
  EXPECT_EQ(RunProgram(folder.path / "course"), 0);
}

TEST_F(ProgramTest, ATypedNameNeverLogsInAsSomebodyElse) {
  folder.Write("course/STUDENTS.DAT", "Ann                  991 ");
  student.Then(Enters("ann")).Then(Dismisses("Ann is already on the list."));
  student.Clicks("Log In").Then(Dismisses("Please choose your name"));
  student.Then(Picks("Ann")).Then(Presses(Qt::Key_Return)).Sees("Student: Ann").Clicks("Exit");
  Run();
}

TEST_F(ProgramTest, AfterSkippingResultsAreListedButNotSaved) {
  student.Clicks("Skip").Then(Chooses("Activities of This Run")).Then(Dismisses("No practice"));
  student.Then(DoubleClicks("Defining Trigonometric Ratios")).Then(SeesCodes("W    /  C   "));
  student.Then(Chooses("Activities of This Run")).Then(ExpectNoTextCutOff).Then([] {
    const QTreeWidgetItem& row = *FrontWindow().findChild<QTreeWidget*>()->topLevelItem(0);
    QStringList cells;
    for (int column = 0; column < row.columnCount(); ++column) cells << row.text(column);
    EXPECT_EQ(cells.join('|').toStdString(), "Defining Trig. Ratios|Lesson Test|5|3|1");
  });
  student.Clicks("Close").Clicks("Exit");
  Run();
  EXPECT_TRUE(std::filesystem::is_empty(folder.path / "course"));
}

TEST_F(ProgramTest, NetworkLoginChecksThePasswordAndTakesThePassingGradeFromTheClass) {
  SetUpNetwork();
  student.Then(Picks("Period 2")).Then([] { EXPECT_ANY_THROW(Entry("Ann Lee")); });
  student.Clicks("Log In").Then(Dismisses("Please choose your class"));
  student.Then([] { Entry("Bob Ray").listWidget()->setFocus(); }).Then(Presses(Qt::Key_Down));
  student.Then(ExpectNoTextCutOff).Clicks("Log In").Then([] {
    EXPECT_EQ(FrontWindow().findChild<QLineEdit*>()->echoMode(), QLineEdit::Password);
  });
  for (const char* wrong : {"", "tjof", "SINE", "sine "}) {
    student.Then(Enters(wrong)).Then(Dismisses("not correct"));
  }
  student.Then(ExpectNoTextCutOff).Clicks("Cancel").Then([] { EXPECT_FALSE(CurrentLogin()); });
  student.Clicks("Log In").Then(Enters("sine")).Sees("Student: Bob Ray");
  student.Then(DoubleClicks("Defining Trigonometric Ratios")).Then(SeesCodes("W    /  T   "));
  student.Clicks("Exit");
  Run();
  EXPECT_EQ(folder.Read("RECORDS.DAT"), "J502010314260153005003001");

  student.Then(DoubleClicks("Ann Lee")).Sees("Student: Ann Lee").Then(SeesCodes("     /      "));
  student.Clicks("Exit");
  Run();
}

// Run by the test shell_without_lesson_faces, on fonts that lack them.
TEST_F(ProgramTest, WithoutTheFacesOfLessonTextItNamesThemAndTheirPackagesAndGoesOn) {
  if (!qEnvironmentVariableIsSet("FONTCONFIG_FILE")) GTEST_SKIP() << "needs fonts without them";
  student.Then(
      Dismisses(" Nimbus Mono PS, from the Debian package fonts-urw-base35"
                " Liberation Serif, from the Debian package fonts-liberation2"
                " Liberation Sans, from the Debian package fonts-liberation2 "));
  student.Sees("Choose your name").Clicks("Exit");
  Run();
}

TEST_F(ProgramTest, ABadSettingsFileIsExplained) {
  const std::pair<const char*, const char*> files[] = {
      {"\nnetwork", "Line 2, \"network\", is not \"name = value\"."},
      {"mode = network\nmode = network", "Line 2, \"mode = network\", repeats"},
      {"\x1b[2J and more than forty characters of words after it",
       "Line 1, \"?[2J and more than forty characters of w...\", is not"},
      {"mode = netwrok", "Line 1, \"mode = netwrok\": the mode must be single-user or network"},
      {"# Room 12\nmode = network # shared folder",
       "Line 2, \"mode = network # shared folder\": a comment takes a line of its own"},
      {"password_offset = 7 #", "Line 1, \"password_offset = 7 #\": a comment takes a line"},
      {"Mode = Network\npassword_offset = 7",
       "Line 1, \"Mode = Network\": settings are written in small letters, as \"mode = network\""},
      {"PASSWORD_OFFSET = 7", "\"PASSWORD_OFFSET = 7\": settings are written in small letters, as "
                              "\"password_offset = 7\""},
      {"mode = Single-User", "as \"mode = single-user\""},
      {"Mode = Netwrok", "\"Mode = Netwrok\": the mode must be single-user or network"},
      {"class = Period 1", "Line 1, \"class = Period 1\": the only settings"},
      {"Class = Period 1", "Line 1, \"Class = Period 1\": the only settings"},
      {"password_offset = 7\n\nmode = network\nmode2 = x", "Line 4, \"mode2 = x\": the only"},
      {"mode = network", "Line 1, \"mode = network\": network mode needs a password_offset"},
      {"password_offset = 256",
       "Line 1, \"password_offset = 256\": the password_offset must be "
       "a whole number from 0 to 255"},
      {"password_offset = 3x", "\"password_offset = 3x\": the password_offset"},
      {"password_offset =", "\"password_offset =\": the password_offset"}};
  for (const auto& [text, complaint] : files) {
    folder.Write("course/trigcourse.conf", text);
    EXPECT_THAT([this] { Run(); }, testing::ThrowsMessage<ProgramStopped>(HasSubstr(complaint)));
  }
}

// Each is the mistake of a teacher who meant network mode.
TEST_F(ProgramTest, SingleUserModeThatMayNotBeMeantIsExplainedOnceAtTheStart) {
  const std::string settings = FolderName(folder.path / "course" / "trigcourse.conf");
  const std::string shared = FolderName(folder.path);
  struct Case {
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::string> said;  // nothing when nothing is said
  };
  const std::string lists = "CLASSES.DAT";
  const Case cases[] = {
      {{{lists, ""}, {"course/trigcourse.conf.txt", "mode = network"}},
       {"single-user mode), since there is no " + settings + ", though " + shared +
            " holds the lists of a shared folder.",
        "The program's folder holds \"trigcourse.conf.txt\", which it does not read",
        "must say \"mode = network\" and \"password_offset = \", followed by the offset"}},
      {{{"STUDENTS.DAT", ""}, {"trigcourse.conf", "mode = network"}},
       {"A trigcourse.conf lies in " + shared +
        ", which the program does not read: it must lie "
        "beside the program."}},
      {{{"course/trigcourse.conf", "password_offset = 7"}},
       {"since " + settings + " sets a password_offset, but no mode."}},
      {{{lists, ""}, {"course/trigcourse.conf", "# Room 12"}}, {"sets no mode, though"}},
      {{{lists, ""}, {"course/trigcourse.conf", "mode = single-user"}}, {}},
      {{}, {}},
  };
  for (const Case& each : cases) {
    for (const auto& [name, text] : each.files) folder.Write(name, text);
    if (!each.said.empty()) {
      student.Then([&] {
        for (const std::string& words : each.said) {
          EXPECT_THAT(VisibleTexts(), testing::Contains(HasSubstr(words)));
        }
        Click("OK");
      });
    }
    student.Then([] { EXPECT_TRUE(FrontWindow().findChild<QLineEdit*>()); }).Clicks("Exit");
    Run();
    for (const auto& [name, text] : each.files) std::filesystem::remove(folder.path / name);
  }
}

TEST_F(ProgramTest, TheHourglassShowsAtTheLoginWhileANewNameWaitsForTheList) {
  folder.Write("course/STUDENTS.DAT", "");
  const FileHandle list(open((folder.path / "course/STUDENTS.DAT").c_str(), O_RDONLY));
  ASSERT_EQ(flock(list, LOCK_EX), 0);
  std::vector<Qt::CursorShape> pointers;
  student.host.onSleep = [&] {
    pointers.push_back(PointerOver(*FrontWindow().findChild<QLineEdit*>()));
  };
  student.Then(Enters("Ann")).Clicks("OK").Then([&] {
    EXPECT_THAT(pointers,
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(Qt::WaitCursor)));
    EXPECT_EQ(PointerOver(*FrontWindow().findChild<QLineEdit*>()), Qt::IBeamCursor);
  });
  student.Clicks("Exit");
  Run();
}

// A large RECORDS.DAT takes a while: the login is up, with the hourglass over it, while it is read.
TEST_F(ProgramTest, TheLoginIsUpWithTheHourglassWhileTheRecordsAreRead) {
  folder.Write("course/STUDENTS.DAT", "Ann Lee              991 ");
  folder.Write("course/RECORDS.DAT", "J599010314260102005003001J599010314260152005005001");
  std::vector<std::pair<std::string, Qt::CursorShape>> seen;
  WhileReading([&] {
    QWidget& front = FrontWindow();
    seen.emplace_back(front.windowTitle().toStdString(), PointerOver(front));
  });
  student.Then([] { WhileReading({}); }).Clicks("Exit");
  Run();
  EXPECT_THAT(seen, testing::AllOf(testing::Not(testing::IsEmpty()),
                                   testing::Each(testing::Pair("Log In", Qt::WaitCursor))));
}

TEST_F(ProgramTest, AMessageThatEndsTheProgramHasTheCoursesNameAndTheUsualPointer) {
  // Qt has threads of its own, which a child that is only forked would lack.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto end = [this] {
    ShowFatalErrors();
    student.Then([] {
      const bool arrow = PointerOver(FrontWindow()) == Qt::ArrowCursor;
      std::fprintf(stderr, "[%s] %s\n", qPrintable(FrontWindow().windowTitle()),
                   arrow ? "arrow" : "no arrow");
      Click("OK");
    });
    const Hourglass waiting;
    Fatal("It cannot go on.");
  };
  EXPECT_EXIT(end(), testing::ExitedWithCode(1),
              "\\[Trigonometry, Series and Probability\\] arrow\ntrigcourse: It cannot go on.");
}

TEST_F(ProgramTest, NobodyLogsInWhenResultsCouldNotBeSaved) {
  SetUpNetwork();
  // File permissions would not stop the superuser, and a link to itself does.
  std::filesystem::create_symlink("RECORDS.DAT", folder.path / "RECORDS.DAT");
  student.Then(Dismisses("RECORDS.DAT in " + FolderName(folder.path) +
                         " cannot be read (Too many levels of symbolic links), so no result can "
                         "be saved in it."));
  student.Then(DoubleClicks("Ann Lee"))
      .Then(Dismisses("Your results cannot be saved, because RECORDS.DAT in " +
                      FolderName(folder.path) + " cannot be read (Too many levels of symbolic "
                      "links). Please tell your teacher, or skip the login to work without saving."));
  student.Then(Presses(Qt::Key_Escape));
  Run();
  EXPECT_FALSE(CurrentLogin());
}

TEST_F(ProgramTest, AnAppendOnlyRecordsFileTakesResultsUntilItsLastRecordIsTorn) {
  SetUpNetwork();
  const std::string practice = "J501010314260102005003001";
  folder.Write("RECORDS.DAT", practice);
  const AppendOnly appendOnly(folder.path / "RECORDS.DAT");
  if (!appendOnly.Holds()) GTEST_SKIP() << "no append-only attribute here";
  student.Then(DoubleClicks("Ann Lee")).Sees("Student: Ann Lee").Then(SeesCodes("W    / W    "));
  student.Then(DoubleClicks("Defining Trigonometric Ratios")).Then(SeesCodes("W    / WC   "));
  student.Clicks("Exit");
  Run();
  EXPECT_EQ(folder.Read("RECORDS.DAT"), practice + "J501010314260153005003001");

  std::ofstream(folder.path / "RECORDS.DAT", std::ios::app) << "J5";
  const std::string why = "can only be added to, and its last record is cut short";
  student.Then(Dismisses("Please tell your teacher that RECORDS.DAT needs mending. RECORDS.DAT " +
                         why + ". No result can be saved in it until it is mended."));
  student.Then(DoubleClicks("Ann Lee"))
      .Then(Dismisses("because RECORDS.DAT in " + FolderName(folder.path) + " " + why +
                      ". Please tell"));
  student.Then(Presses(Qt::Key_Escape));
  Run();
  EXPECT_FALSE(CurrentLogin());
}

TEST_F(ProgramTest, AnAppendOnlyDiagnosticFileWithATornLastRecordRefusesOnlyTheDiagnosticTest) {
  SetUpNetwork();
  const std::string torn = "J50101031426" + std::string(30, 'A') + std::string(30, 'B') + "J5";
  folder.Write("Diag.dat", torn);
  const AppendOnly appendOnly(folder.path / "Diag.dat");
  if (!appendOnly.Holds()) GTEST_SKIP() << "no append-only attribute here";
  student.Then(DoubleClicks("Ann Lee")).Sees("Student: Ann Lee");
  student.Then(ChoosesHidden("Diagnostic Test"));
  student.Then(
      Dismisses("The results of the diagnostic test cannot be saved, because Diag.dat in " +
                FolderName(folder.path) +
                " can only be added to, and its last record is cut short. Please tell your "
                "teacher."));
  student.Then(DoubleClicks("Defining Trigonometric Ratios")).Clicks("Exit");
  Run();
  EXPECT_THAT(started, ElementsAre(FieldsAre("Defining Trigonometric Ratios", 1, 3, _)));
  EXPECT_EQ(folder.Read("Diag.dat"), torn);
  EXPECT_EQ(folder.Read("RECORDS.DAT"), "J501010314260153005003001");
}

// As a teacher might type them, in an editor that ends each line.
TEST_F(ProgramTest, RecordsWrittenByHandAreNotWrittenInto) {
  const std::string handWritten = "J599010314260101005003001\r\nJ599010314260152005005001\r\n";
  folder.Write("course/STUDENTS.DAT", "Ann Lee              991 ");
  folder.Write("course/RECORDS.DAT", handWritten);
  student.Then(Dismisses(
      "Please tell your teacher that RECORDS.DAT needs mending. RECORDS.DAT holds line breaks, "
      "though its records must follow one another without them. No result can be saved in it "
      "until they are taken out."));
  student.Then(DoubleClicks("Ann Lee"));
  student.Then(Dismisses("Your results cannot be saved, because RECORDS.DAT in " +
                         FolderName(folder.path / "course") +
                         " holds line breaks, though its records must follow one another "
                         "without them. Please tell your teacher, or skip the login to work "
                         "without saving."));
  student.Clicks("Skip").Then(DoubleClicks("Defining Trigonometric Ratios")).Clicks("Exit");
  Run();
  EXPECT_EQ(folder.Read("course/RECORDS.DAT"), handWritten);
}

// Bo Ray's name cannot be read, and Bo has results.
TEST_F(ProgramTest, ANewStudentIsNotGivenTheNumberOfAnUnreadableRecord) {
  folder.Write("course/STUDENTS.DAT", "Ann Lee              991 Bo\x01Ray               992 ");
  folder.Write("course/RECORDS.DAT", "J599020314260101005003001J599020314260152005005001");
  student.Then(
      Dismisses("Record 2 of STUDENTS.DAT cannot be read, since its name holds a control "
                "character: \"Bo[code 1]Ray 992 \"."));
  student.Then(Enters("Cy Dee")).Then(Presses(Qt::Key_Return)).Sees("Student: Cy Dee");
  student.Then(SeesCodes("     /      ")).Clicks("Exit");
  Run();
  EXPECT_EQ(folder.Read("course/STUDENTS.DAT").substr(50), "Cy Dee               993 ");
}

TEST_F(ProgramTest, OfManyFaultsTheFirstFewAreToldAndHowManyMore) {
  std::string blankNames;
  for (int number = 10; number < 22; ++number) blankNames += Text(Spaces(21), 99, number);
  folder.Write("course/STUDENTS.DAT", blankNames);
  student.Then([] {
    const std::string message = VisibleTexts().front();
    EXPECT_THAT(message, HasSubstr("Record 7 of STUDENTS.DAT"));
    EXPECT_THAT(message, testing::EndsWith("\". And 5 more like these."));
    Click("OK");
  });
  student.Clicks("Skip").Clicks("Exit");
  Run();
}

TEST_F(ProgramTest, TheFaultsOfTheListsAreToldOnceAndNobodyLogsInUnderASharedNumber) {
  SetUpNetwork();
  folder.Write("STUDENTS.DAT",
               "Ann Lee              0101      "
               "Di Ng                0101      "
               "Cy Dee               0301      ");
  folder.Write("RECORDS.DAT", "J501010314260152005005001");
  const std::string shared =
      "Ann Lee and Di Ng (records 1 and 2 of STUDENTS.DAT) have the same student number, 1, in "
      "class 1, Period 1, and so would share every result. They cannot log in until the teacher "
      "gives each a number of their own.";
  student.Then([&] {
    EXPECT_THAT(
        VisibleTexts(),
        testing::Contains(HasSubstr("Cy Dee (record 3 of STUDENTS.DAT) cannot log in, since "
                                    "CLASSES.DAT lists no class 3. " +
                                    shared)));
    Click("OK");
  });
  student.Then(DoubleClicks("Di Ng")).Then(Dismisses(shared));
  student.Then(DoubleClicks("Ann Lee")).Then(Dismisses(shared));
  student.Then(Presses(Qt::Key_Escape));
  Run();
  EXPECT_FALSE(CurrentLogin());
}

// Each would list the other's students, under its own passing grade.
TEST_F(ProgramTest, NobodyLogsInThroughEitherOfTwoClassesWithOneNumber) {
  SetUpNetwork();
  folder.Write("CLASSES.DAT",
               "Period 1                   07001"
               "Period 2                   05001");
  student.Then(
      Dismisses("Period 1 and Period 2 (records 1 and 2 of CLASSES.DAT) have the same "
                "class number, 1"));
  for (const char* period : {"Period 1", "Period 2"}) {
    student.Then(Picks(period)).Then(DoubleClicks("Ann Lee"));
    student.Then(
        Dismisses("Their students cannot log in until the teacher gives each class a "
                  "number of its own."));
  }
  student.Then(Presses(Qt::Key_Escape));
  Run();
  EXPECT_FALSE(CurrentLogin());
}

TEST_F(ProgramTest, ExitStartsTheLauncherAndClosingTheMenuDoesNot) {
  folder.Write("QuendelMenu.exe", "#!/bin/sh\nprintf x >> started\n");
  permissions(folder.path / "QuendelMenu.exe", std::filesystem::perms::owner_all);
  lesson = [](const LessonRequest&) { return LessonOutcome::ExitProgram; };
  student.Clicks("Skip").Then(Presses(Qt::Key_Escape)).Then(CloseByTitleBar);
  student.Clicks("Skip").Clicks("Exit");
  student.Clicks("Skip").Clicks("Start Lesson");
  for (int run = 0; run < 3; ++run) Run();

  for (int patience = 3000; folder.Read("started").size() < 2 && patience > 0; --patience) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(folder.Read("started"), "xx");
}

TEST_F(ProgramTest, ItsWindowsHaveAnIconOfTheirOwnAtTheUsualSizes) {
  student.Then([] {
    const QIcon icon = FrontWindow().windowIcon();
    EXPECT_FALSE(icon.isNull());
    EXPECT_THAT(icon.availableSizes(),
                ElementsAre(QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)));
  });
  student.Clicks("Exit");
  Run();
}

TEST_F(ProgramTest, TheHiddenCommandsWork) {
  LessonOutcome outcome = LessonOutcome::ReturnToMenu;
  lesson = [&](const LessonRequest&) { return outcome; };
  student.Clicks("Skip").Then(Presses(Qt::Key_F12));
  student.Then(ChoosesHidden("Diagnostic Test")).Clicks("No");
  student.Then(ChoosesHidden("Diagnostic Test")).Clicks("Yes").Then(Dismisses("completed"));
  student.Then([&] { outcome = LessonOutcome::DiagnosticTestEndedEarly; });
  student.Then(ChoosesHidden("Diagnostic Test")).Clicks("Yes");
  student.Then(ChoosesHidden("Program Tour"));
  for (int stop = 1; stop <= 6; ++stop) student.Then(ExpectNoTextCutOff).Clicks("Next");
  student.Sees("6 of 6: Leaving").Clicks("Back").Sees("5 of 6: Animation").Clicks("Close");
  student.Clicks("Exit");
  Run();
  EXPECT_THAT(started, ElementsAre(FieldsAre(kDocumentationTitle, 1, 1, _),
                                   FieldsAre(kDiagnosticTestTitle, 1, 1, _),
                                   FieldsAre(kDiagnosticTestTitle, 1, 1, _)));
}

TEST_F(ProgramTest, TheHelpDialogsShowAllTheirText) {
  student.Clicks("Skip").Then(Chooses("Program Overview")).Then([] {
    QTabWidget& tabs = *FrontWindow().findChild<QTabWidget*>();
    for (int page = 0; page < tabs.count(); ++page) {
      tabs.setCurrentIndex(page);
      ExpectNoTextCutOff();
    }
    PressKey(Qt::Key_Escape);
  });
  for (const char* title : {"Technical Support", "About"}) {
    student.Then(Chooses(title)).Sees(title).Then(ExpectNoTextCutOff).Then(Presses(Qt::Key_Return));
  }
  student.Clicks("Exit");
  Run();
}

}  // namespace
}  // namespace trig
