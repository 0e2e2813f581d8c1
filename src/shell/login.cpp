#include "shell/login.h"

#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/text.h"
#include "forms/login_forms.h"
#include "platform/dialogs.h"
#include "platform/hourglass.h"
#include "platform/qt.h"
#include "records/add_student.h"
#include "records/record_keeping.h"
#include "records/roster.h"

namespace trig {
namespace {

void Refuse(const std::string& why) { ShowMessage(why, MessageIcon::Warning, "Log In"); }

template <typename Entry>
void ListNames(QListWidget& list, const std::vector<Entry>& entries) {
  list.clear();
  for (const Entry& entry : entries) list.addItem(ToQt(entry.name));
  list.setCurrentRow(0);
}

// How the teacher is asked to mend the lists: "the list of students needs mending".
struct Lists {
  const char* name;
  bool plural;
};
constexpr Lists kSingleUserLists{"the list of students", false};
constexpr Lists kNetworkLists{"the class and student lists", true};

// The lists and the results, each read once, with the login already up and the hourglass over it,
// since a large RECORDS.DAT takes a while.
template <typename ReadRoster>
std::pair<Roster, ResultFiles> ReadDataFolder(const std::filesystem::path& dataFolder,
                                              LoginDialog& form, const ReadRoster& readRoster) {
  ShowModal(form);
  const Hourglass reading;
  Roster roster = readRoster();
  return {std::move(roster), ReadResultFiles(dataFolder)};
}

// What the teacher should mend in the lists and in RECORDS.DAT, said once, before anyone logs in.
void ReportFaults(const ResultFiles& files, const std::vector<std::string>& listFaults,
                  const Lists& lists) {
  const std::vector<std::string> recordsFaults = files.Faults();
  std::vector<std::string> faults = listFaults;
  std::ranges::copy(recordsFaults, std::back_inserter(faults));
  if (faults.empty()) return;
  const bool both = !listFaults.empty() && !recordsFaults.empty();
  const std::string faulty = both                 ? Text(lists.name, " and ", kRecordsFile.name)
                             : listFaults.empty() ? std::string(kRecordsFile.name)
                                                  : std::string(lists.name);
  const bool plural = both || (recordsFaults.empty() && lists.plural);
  std::string report =
      Text("Please tell your teacher that ", faulty, plural ? " need" : " needs", " mending.");
  constexpr std::ptrdiff_t kMostNamed = 8;
  const std::ptrdiff_t named =
      std::ssize(faults) <= kMostNamed ? std::ssize(faults) : kMostNamed - 1;
  for (std::ptrdiff_t index = 0; index < named; ++index) report += "\n\n" + faults[index];
  if (named < std::ssize(faults)) {
    report += Text("\n\nAnd ", std::ssize(faults) - named, " more like these.");
  }
  ShowMessage(report, MessageIcon::Warning, "Log In");
}

// Whoever shares a number, a name or a class number with another would be given results that are
// not theirs.
bool MayLogIn(const Roster& roster, const StudentEntry& student) {
  const std::string* refusal = roster.Refusal(student);
  if (refusal) Refuse(*refusal);
  return !refusal;
}

// Better to say so now than when the first result is lost.
bool LogInIfSavable(const Login& login, const ResultFiles& files) {
  if (const auto why = LogIn(login, files)) {
    Refuse(Text("Your results cannot be saved, because ", *why,
                ". Please tell your teacher, or skip the login to work without saving."));
    return false;
  }
  return true;
}

LoginOutcome RunLogin(LoginDialog& form, const std::function<bool()>& logIn,
                      const std::function<void()>& addStudent = {}) {
  for (;;) {
    switch (form.WaitForCommand()) {
      case LoginCommand::LogIn:
        if (logIn()) return LoginOutcome::LoggedIn;
        break;
      case LoginCommand::AddStudent:
        addStudent();
        break;
      case LoginCommand::Skip:
        return LoginOutcome::Skipped;
      case LoginCommand::Exit:
        return LoginOutcome::Exit;
    }
  }
}

bool KnowsPassword(const StudentEntry& student, int passwordOffset) {
  const QString password = ToQt(UnscramblePassword(student.scrambledPassword, passwordOffset));
  if (password.isEmpty()) return true;
  while (const std::optional<QString> typed = frmPassword(student.name)) {
    if (*typed == password) return true;
    Refuse("That password is not correct. Please try again.");
  }
  return false;
}

}  // namespace

LoginOutcome frmLogin(const std::filesystem::path& dataFolder) {
  SingleUserLoginForm form;
  auto [roster, files] =
      ReadDataFolder(dataFolder, form, [&] { return ReadSingleUserRoster(dataFolder); });
  ReportFaults(files, roster.faults, kSingleUserLists);
  ListNames(*form.lstStudents, roster.students);
  roster.students.empty() ? form.txtNewName->setFocus() : form.lstStudents->setFocus();

  const auto logIn = [&] {
    if (const auto row = form.SelectedStudent()) {
      const StudentEntry& student = roster.students[*row];
      return MayLogIn(roster, student) && LogInIfSavable({dataFolder, student}, files);
    }
    Refuse(
        "Please choose your name from the list. If it is not there, type it and click "
        "\"Add Student\".");
    return false;
  };
  const auto addStudent = [&] {
    try {
      const StudentEntry added =
          AddStudent(dataFolder, form.txtNewName->text().toStdU32String(), files);
      roster = ReadSingleUserRoster(dataFolder);
      ListNames(*form.lstStudents, roster.students);
      const auto place =
          std::ranges::find(roster.students, added.studentNum, &StudentEntry::studentNum);
      form.lstStudents->setCurrentRow(static_cast<int>(place - roster.students.begin()));
      form.lstStudents->setFocus();
    } catch (const StudentNotAdded& refusal) {
      Refuse(refusal.what());
      form.txtNewName->setFocus();
    }
  };
  return RunLogin(form, logIn, addStudent);
}

LoginOutcome frmNetworkLogin(const std::filesystem::path& dataFolder, int passwordOffset) {
  NetworkLoginForm form;
  const auto [roster, files] = ReadDataFolder(
      dataFolder, form, [&] { return ReadNetworkRoster(dataFolder, passwordOffset); });
  ReportFaults(files, roster.faults, kNetworkLists);
  std::vector<Login> classmates;
  QObject::connect(form.lstClasses, &QListWidget::currentRowChanged, [&](int row) {
    classmates.clear();
    form.lstStudents->clear();
    if (row < 0) return;
    const ClassEntry& chosen = roster.classes[row];
    for (const StudentEntry& student : roster.students) {
      if (student.classNum != chosen.classNum) continue;
      classmates.push_back({dataFolder, student, chosen.passingPercent});
      form.lstStudents->addItem(ToQt(student.name));
    }
  });
  ListNames(*form.lstClasses, roster.classes);
  form.lstClasses->setFocus();

  return RunLogin(form, [&] {
    if (const auto row = form.SelectedStudent()) {
      const Login login = classmates[*row];
      return MayLogIn(roster, login.student) && KnowsPassword(login.student, passwordOffset) &&
             LogInIfSavable(login, files);
    }
    Refuse("Please choose your class and then your name. If either is missing, tell your teacher.");
    return false;
  });
}

}  // namespace trig
