#pragma once

#include <QMainWindow>

#include <deque>
#include <functional>
#include <map>

#include "platform/picture_box.h"

class QAbstractButton;
class QAction;
class QGroupBox;
class QLabel;
class QListWidget;

namespace trig {

enum class NavigateButton {
  PreviousScreen,
  NextScreen,
  Continue,
  ReturnToMenu,
  FirstScreen,
  EndExample,
  EndExplanation,
  EndTestExplanation,
  BeginExample,
  BeginExplanation,
  BeginTestExplanation,
};

inline constexpr int kMaxScreenCount = 9;

// The lesson window: its controls, where they stand and how they look. What they do is in flow/.
// Numbered controls are kept by their number, from 1.
class LessonForm : public QMainWindow {
 public:
  LessonForm();

  // Shows the window centred, and no larger than the screen.
  void Open();
  // On a screen too small for the page, scrolls as little as brings this part of it into view, or
  // as much of it as the view holds.
  void BringIntoView(const QRect& onPage);
  // The part of the page that shows, in pixels of the screen.
  QRect PageInView() const;

  // Lights one of the four section pictures and pales the others.
  void LightSection(int section);
  // Shows the numbered squares of the teaching screens, with CONTINUE moved clear of them.
  void ShowScreenSquares(int current, int count);
  void HideScreenSquares();

  QWidget* const page;  // the parent of every control

  // In stacking order, the lowest first.
  PictureBox pnlLesson;
  std::deque<PictureBox> picGraph2D;
  std::deque<PictureBox> picGalleryImage;
  PictureBox picPrintCellBox;
  std::deque<PictureBox> picPrintCell;  // inside picPrintCellBox
  PictureBox picWiperBox;
  std::deque<PictureBox> picCommentBox;
  std::deque<PictureBox> picNotes;
  std::deque<PictureBox> picAnswer;
  QListWidget* lstDrawingSubs;

  std::map<NavigateButton, QAbstractButton*> cmdNavigate;
  QWidget* picScreenBox;
  std::map<int, QAbstractButton*> picScreenNum;
  QWidget* fraNav;
  std::map<int, QAbstractButton*> picNav;
  QGroupBox* fraAnimSpeed;
  std::map<int, QAbstractButton*> optAnimSpeed;
  QLabel* lblScreenNumber;
  QLabel* lblPracticeResults;
  QLabel* lblSelect;

  QAction* mnuFileRestart;
  QAction* mnuFileReturn;
  QAction* mnuFileExit;
  QAction* mnuHelpProgramOverview;
  QAction* mnuHelpTechSupport;
  QAction* mnuHelpAbout;

  // Esc, or the title bar's close button. The window never closes by itself.
  std::function<void()> onDismiss;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void AddOverlays();
  void AddNavigation();
  void AddSections();
  void AddAnimationSpeeds();
  void AddLabels();
  void AddMenus();
};

LessonForm& frmPR();

}  // namespace trig
