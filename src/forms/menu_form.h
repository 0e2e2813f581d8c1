#pragma once

#include <QMainWindow>

#include <optional>
#include <string>
#include <vector>

class QAction;
class QBoxLayout;
class QLabel;
class QListWidget;

namespace trig {

enum class MenuCommand {
  StartLesson,
  DiagnosticTest,
  DeveloperDocumentation,
  Activities,
  ProgramOverview,
  Tour,
  TechSupport,
  About,
  Exit,
  Close,  // by the title bar
};

// Where a list's item keeps its progress code, as text.
inline constexpr int kProgressCodeRole = Qt::UserRole;

// The main menu: its controls, where they stand and how they look. What they do is in shell/.
class MenuForm : public QMainWindow {
 public:
  MenuForm();

  MenuCommand WaitForCommand();

  // One letter for each entry of the list, a blank for none.
  void ShowProgressCodes(const std::string& ofUnits, const std::string& ofLessons);

  QListWidget* const lstChapter;
  QListWidget* const lstLesson;
  QLabel* lblStudent;
  QLabel* lblProgressKey;
  QAction* mnuShowProgress;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void AddLists(QBoxLayout& column);
  void AddButtons(QBoxLayout& column);
  void AddMenus();

  std::optional<MenuCommand> command_;
};

}  // namespace trig
