#include "forms/lesson_form.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include "forms/lesson_buttons.h"
#include "forms/surfaces.h"
#include "forms/widgets.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/input_guards.h"
#include "platform/qt.h"

namespace trig {
namespace {

constexpr QSize kPageSize(892, 660);
constexpr Rect kLessonPanel{100, 4, 672, 589};
constexpr int kPrintCellCount = 9;
constexpr Font kSideLabelFont{.face = Typeface::Arial, .size = 12, .bold = true};

QRect NavigateSlot(int leftTwips) { return FromTwips(leftTwips, 9120, 1425, 600); }

std::deque<PictureBox> PictureBoxes(int count, QWidget* parent) {
  std::deque<PictureBox> boxes;
  while (std::ssize(boxes) < count) boxes.emplace_back(parent);
  return boxes;
}

int SquareLeft(int square, int count) {
  const auto [pitch, margin] = count <= 6   ? std::pair(40, 27)
                               : count == 7 ? std::pair(35, 27)
                               : count == 8 ? std::pair(32, 20)
                                            : std::pair(30, 13);
  return (square - 1) * pitch + margin;
}

}  // namespace

LessonForm::LessonForm()
    : page(new QWidget),
      pnlLesson(page),
      picGraph2D(PictureBoxes(kOverlayCount, page)),
      picGalleryImage(PictureBoxes(kOverlayCount + 1, page)),
      picPrintCellBox(page),
      picPrintCell(PictureBoxes(kPrintCellCount, &picPrintCellBox.widget())),
      picWiperBox(page),
      picCommentBox(PictureBoxes(kOverlayCount, page)),
      picNotes(PictureBoxes(kOverlayCount, page)) {
  page->setFixedSize(kPageSize);
  SetColors(*this, kGrey, kBlack);
  auto* scroller = new QScrollArea;
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setAlignment(Qt::AlignCenter);
  scroller->setFocusPolicy(Qt::NoFocus);
  scroller->setWidget(page);
  setCentralWidget(scroller);

  pnlLesson.SetBackColor(kBlue);
  pnlLesson.Move(kLessonPanel);
  pnlLesson.SetVisible(true);

  AddOverlays();
  AddNavigation();
  AddSections();
  AddAnimationSpeeds();
  AddLabels();
  AddMenus();
}

void LessonForm::AddOverlays() {
  picAnswer = PictureBoxes(kOverlayCount, page);
  for (PictureBox& box : picAnswer) {
    box.SetBackColor(kLightCyan);
    box.widget().setCursor(Qt::PointingHandCursor);
  }
  lstDrawingSubs = new QListWidget(page);
  lstDrawingSubs->hide();
}

void LessonForm::AddNavigation() {
  using enum NavigateButton;
  const QRect begin = NavigateSlot(3715);
  const QRect end = NavigateSlot(7895);
  const std::tuple<NavigateButton, const char*, QRect> buttons[] = {
      {FirstScreen, "FIRST\nSCREEN", NavigateSlot(1625)},
      {PreviousScreen, "PREVIOUS\nSCREEN", begin},
      {BeginExample, "BEGIN\nEXAMPLE", begin},
      {BeginExplanation, "BEGIN\nEXPLANATION", begin},
      {BeginTestExplanation, "BEGIN\nEXPLANATION", begin},
      {Continue, "CONTINUE", NavigateSlot(6480)},
      {NextScreen, "NEXT\nSCREEN", end},
      {EndExample, "END\nEXAMPLE", end},
      {EndExplanation, "END\nEXPLANATION", end},
      {EndTestExplanation, "END\nEXPLANATION", end},
      {ReturnToMenu, "Return to Menu", FromTwips(11690, 8920, 1465, 860)},
  };
  for (const auto& [id, caption, place] : buttons) {
    QAbstractButton* button = cmdNavigate[id] = NewNavigateButton(caption, id == Continue, page);
    button->setGeometry(place);
    button->hide();
  }
  AllowQuickClicks(*cmdNavigate[Continue]);  // it has a shorter debounce of its own

  picScreenBox = new QWidget(page);
  picScreenBox->setGeometry(FromTwips(1650, 9000, 4500, 840));
  picScreenBox->hide();
  for (int square = 1; square <= kMaxScreenCount; ++square) {
    picScreenNum[square] = NewScreenSquare(square, picScreenBox);
  }
}

void LessonForm::AddSections() {
  fraNav = new QWidget(page);
  fraNav->setGeometry(FromTwips(11635, 1620, 1700, 6650));
  SetColors(*fraNav, Color{0xD1, 0xD6, 0xEB}, kBlack);
  for (int section = 1; section <= 4; ++section) {
    picNav[section] = NewSectionButton(section, fraNav);
    picNav[section]->setGeometry(FromTwips(45, 165 + (section - 1) * 1605, 1610, 1500));
  }
}

void LessonForm::AddAnimationSpeeds() {
  fraAnimSpeed = new QGroupBox("Animation", page);
  fraAnimSpeed->setGeometry(FromTwips(100, 7000, 1200, 1500));
  fraAnimSpeed->setAlignment(Qt::AlignHCenter);
  auto* column = new QVBoxLayout(fraAnimSpeed);
  column->setContentsMargins(4, 2, 0, 2);
  column->setSpacing(0);
  for (int speed = 0; const char* caption : {"Slower", "Faster", "Turbo"}) {
    column->addWidget(optAnimSpeed[++speed] = new QRadioButton(caption));
    optAnimSpeed[speed]->setFocusPolicy(Qt::TabFocus);
  }
}

void LessonForm::AddLabels() {
  const auto label = [this](QRect place, Color back, Color fore) {
    auto* label = new QLabel(page);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(ToQt(kSideLabelFont));
    SetColors(*label, back, fore);
    label->hide();
    return label;
  };
  lblScreenNumber = label(FromTwips(11760, 100, 1335, 1240), kRed, kWhite);
  lblPracticeResults = label(FromTwips(3990, 9175, 4000, 650), kLightYellow, kBlue);
  lblPracticeResults->setWordWrap(true);
  lblSelect = label(FromTwips(65, 3500, 1300, 2000), kLightYellow, kBlue);
  lblSelect->setText("Click\nthe box\ncontaining\nthe best\nanswer");
}

void LessonForm::AddMenus() {
  menuBar()->setPalette(QApplication::palette());
  QMenu* file = menuBar()->addMenu("&File");
  mnuFileRestart = file->addAction("&Restart Lesson");
  mnuFileReturn = file->addAction("Return to &Menu");
  mnuFileExit = file->addAction("E&xit");
  QMenu* help = menuBar()->addMenu("&Help");
  mnuHelpProgramOverview = help->addAction("&Program Overview");
  mnuHelpTechSupport = help->addAction("&Technical Support");
  mnuHelpAbout = help->addAction("&About");
}

void LessonForm::Open() {
  constexpr int kTitleBarHeight = 32;
  const QSize room = screen()->availableSize() - QSize(0, kTitleBarHeight);
  QSize size = kPageSize + QSize(0, menuBar()->sizeHint().height());
  const bool fits = size.boundedTo(room) == size;
  auto* scroller = static_cast<QScrollArea*>(centralWidget());
  scroller->setHorizontalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  scroller->setVerticalScrollBarPolicy(scroller->horizontalScrollBarPolicy());
  scroller->ensureVisible(0, 0);  // not where the last lesson was left
  if (!fits) size += QSize(1, 1) * style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  setFixedSize(size.boundedTo(room));
  CenterForm(*this);
  setFocus();  // or Qt would give it to the first button
  show();
  activateWindow();
}

void LessonForm::BringIntoView(const QRect& onPage) {
  const QPoint centre = onPage.center();
  static_cast<QScrollArea*>(centralWidget())
      ->ensureVisible(centre.x(), centre.y(), onPage.width() / 2, onPage.height() / 2);
}

QRect LessonForm::PageInView() const {
  const QWidget* view = static_cast<QScrollArea*>(centralWidget())->viewport();
  const QRect shown(view->mapToGlobal(QPoint(0, 0)), view->size());
  return shown & QRect(page->mapToGlobal(QPoint(0, 0)), page->size());
}

void LessonForm::LightSection(int section) {
  for (const auto& [number, button] : picNav) button->setChecked(number == section);
}

void LessonForm::ShowScreenSquares(int current, int count) {
  for (const auto& [number, square] : picScreenNum) {
    const int side = number == current ? 26 : 27;
    square->setGeometry(SquareLeft(number, count), 18, side, side);
    square->setChecked(number == current);
    square->setVisible(number <= count);
  }
  picScreenBox->show();
  cmdNavigate[NavigateButton::Continue]->setGeometry(NavigateSlot(6480));
}

void LessonForm::HideScreenSquares() {
  picScreenBox->hide();
  cmdNavigate[NavigateButton::Continue]->setGeometry(NavigateSlot(5805));
}

void LessonForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) return QMainWindow::keyPressEvent(event);
  if (onDismiss) onDismiss();
}

void LessonForm::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (onDismiss) onDismiss();
}

LessonForm& frmPR() { return SharedForm<LessonForm>(); }

}  // namespace trig
