#include "forms/login_forms.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/dialogs.h"
#include "platform/qt.h"

namespace trig {
namespace {

QLineEdit* NewTextBox() {
  auto* box = new QLineEdit;
  box->setFont(ToQt(kCourseTextFont));
  box->setMinimumHeight(32);
  box->setTextMargins(4, 0, 4, 0);
  return box;
}

void AddHeadingFor(QBoxLayout& column, const char* heading, QWidget* control) {
  QLabel* label = NewHeadingLabel(heading);
  label->setBuddy(control);
  column.addWidget(label);
}

}  // namespace

LoginDialog::LoginDialog(int width)
    : CourseDialog("Log In", kCourseTitle, width), lstStudents(NewCourseList()) {
  connect(lstStudents, &QListWidget::itemDoubleClicked, this,
          [this] { command_ = LoginCommand::LogIn; });
}

QPushButton* LoginDialog::Commanding(QPushButton* button, LoginCommand command) {
  connect(button, &QPushButton::clicked, this, [this, command] { command_ = command; });
  return button;
}

QPushButton* LoginDialog::FinishWithButtons() {
  body->addWidget(NewParagraphLabel(
      "If you skip the login you can use every lesson, but your results will not be saved."));
  QPushButton* logIn = Commanding(AddButton("&Log In"), LoginCommand::LogIn);
  Commanding(AddButton("&Skip"), LoginCommand::Skip);
  Commanding(AddButton("E&xit"), LoginCommand::Exit);
  Arrange();
  return logIn;
}

LoginCommand LoginDialog::WaitForCommand() {
  command_.reset();
  RunModal(*this, [this] { return command_.has_value(); });
  return command_.value_or(LoginCommand::Exit);
}

std::optional<int> LoginDialog::SelectedStudent() const {
  if (lstStudents->selectedItems().isEmpty()) return {};
  return lstStudents->row(lstStudents->selectedItems().first());
}

SingleUserLoginForm::SingleUserLoginForm() : LoginDialog(440), txtNewName(NewTextBox()) {
  AddHeadedList(*body, "Choose your &name", lstStudents);
  AddHeadingFor(*body, "New here? &Type your name", txtNewName);
  auto* row = new QHBoxLayout;
  body->addLayout(row);
  row->addWidget(txtNewName);
  QPushButton* add = Commanding(NewCourseButton("&Add Student"), LoginCommand::AddStudent);
  row->addWidget(add);
  QPushButton* logIn = FinishWithButtons();

  // Either a name is typed or one is selected, so that nobody logs in as another by mistake.
  connect(txtNewName, &QLineEdit::textChanged, this, [=, this](const QString& name) {
    if (!name.isEmpty()) lstStudents->clearSelection();
    (name.isEmpty() ? logIn : add)->setDefault(true);
  });
  connect(lstStudents, &QListWidget::itemSelectionChanged, this, [this] {
    if (SelectedStudent()) txtNewName->clear();
  });
}

NetworkLoginForm::NetworkLoginForm() : LoginDialog(640), lstClasses(NewCourseList()) {
  auto* row = new QHBoxLayout;
  body->addLayout(row);
  row->setSpacing(16);
  AddHeadedList(*row, "Choose your &class", lstClasses);
  AddHeadedList(*row, "Choose your &name", lstStudents);
  lstClasses->setMinimumHeight(260);
  FinishWithButtons();
}

std::optional<QString> frmPassword(const std::string& studentName) {
  CourseDialog dialog("Password", studentName, 380);
  QLineEdit* txtPassword = NewTextBox();
  txtPassword->setEchoMode(QLineEdit::Password);
  AddHeadingFor(*dialog.body, "Type your &password", txtPassword);
  dialog.body->addWidget(txtPassword);
  QObject::connect(dialog.AddButton("OK"), &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(dialog.AddButton("Cancel"), &QPushButton::clicked, &dialog, &QDialog::reject);
  txtPassword->setFocus();
  if (!dialog.Run()) return {};
  return txtPassword->text();
}

}  // namespace trig
