#pragma once

#include <optional>
#include <string>

#include "forms/course_look.h"

class QLineEdit;

// The windows of the two logins. What they do is in shell/.
namespace trig {

// Closing a login, by its title bar or Esc, is its Exit.
enum class LoginCommand { LogIn, AddStudent, Skip, Exit };

class LoginDialog : public CourseDialog {
 public:
  // The dialog stays up, so that the command can be refused with a message.
  LoginCommand WaitForCommand();

  // From 0; nothing when no student is selected.
  std::optional<int> SelectedStudent() const;

  QListWidget* const lstStudents;

 protected:
  explicit LoginDialog(int width);
  // Returns the "Log In" button.
  QPushButton* FinishWithButtons();
  QPushButton* Commanding(QPushButton* button, LoginCommand command);

 private:
  std::optional<LoginCommand> command_;
};

class SingleUserLoginForm : public LoginDialog {
 public:
  SingleUserLoginForm();
  QLineEdit* const txtNewName;
};

class NetworkLoginForm : public LoginDialog {
 public:
  NetworkLoginForm();
  QListWidget* const lstClasses;
};

// Returns what was typed, or nothing for "Cancel".
std::optional<QString> frmPassword(const std::string& studentName);

}  // namespace trig
