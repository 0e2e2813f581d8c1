#pragma once

#include <QDialog>

#include <string_view>

#include "base/color.h"
#include "platform/font.h"

class QBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;

// The look that the menu, the logins and the information dialogs share. Texts are Latin-1, and
// never read as markup.
namespace trig {

inline constexpr char kCourseTitle[] = "Trigonometry, Series and Probability";

inline constexpr Color kCourseNavy{0x14, 0x23, 0x5C};
inline constexpr Font kCourseTextFont{.size = 10.5};
inline constexpr Font kCourseHeadingFont{.size = 11.25, .bold = true};
inline constexpr int kCourseMargin = 20;

// The dark band across the top of a window.
class CourseBanner : public QWidget {
 public:
  CourseBanner(std::string_view title, std::string_view subtitle);
  QLabel* const lblSubtitle;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Puts the banner at the top of the window's area, and returns the column below it.
QBoxLayout* LayOutUnderBanner(QWidget& area, CourseBanner* banner);

QLabel* NewHeadingLabel(std::string_view text);
QLabel* NewParagraphLabel(std::string_view text);
QPushButton* NewCourseButton(const char* caption);
// No click or key takes its selection away.
QListWidget* NewCourseList();

// Adds the list to the row, under a heading whose shortcut leads to it.
void AddHeadedList(QBoxLayout& row, const char* heading, QListWidget* list);

// A banner, a body and a row of buttons at the bottom right.
class CourseDialog : public QDialog {
 public:
  CourseDialog(std::string_view title, std::string_view subtitle, int width);

  // The first button is the one that Enter presses.
  QPushButton* AddButton(const char* caption);
  void AddCloseButton();

  // Gives the dialog the height that its contents need, and centres it.
  void Arrange();
  // Arranges it and waits until it is closed. True when it was accepted.
  bool Run();

  QBoxLayout* const body;

 private:
  QBoxLayout* const buttons_;
  const int width_;
};

}  // namespace trig
