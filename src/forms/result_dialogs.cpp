#include "forms/result_dialogs.h"

#include <QBoxLayout>
#include <QDialog>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

#include "base/fatal.h"
#include "base/text.h"
#include "forms/lesson_form.h"
#include "forms/pictures.h"
#include "forms/widgets.h"
#include "platform/dialogs.h"
#include "platform/qt.h"

namespace trig {
namespace {

constexpr Font kTitleFont{.face = Typeface::Arial, .size = 18, .bold = true};
constexpr Font kLargeFont{.face = Typeface::Arial, .size = 12, .bold = true};
constexpr Font kBoldFont{.size = 9.75, .bold = true};
constexpr Font kSmallFont{.size = 9};

constexpr Color kShadow{0x84, 0x84, 0x84};
constexpr Color kWrongInk{0xC8, 0, 0};

QLabel* Label(std::string_view text, const Font& font, Color color = kBlack) {
  auto* label = new QLabel(ToQt(text));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(ToQt(font));
  QPalette palette;
  palette.setColor(QPalette::WindowText, ToQt(color));
  label->setPalette(palette);
  label->setForegroundRole(QPalette::WindowText);
  return label;
}

std::string LessonWindowTitle() { return frmPR().windowTitle().toLatin1().toStdString(); }

Rect FromQt(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

// The top-left corner of a dialog of this size over the lesson window: see PlaceClearOf.
Point ClearOf(const std::vector<Rect>& kept, int width, int height) {
  const LessonForm& form = frmPR();
  // The dialog's frame is not known before it shows; the lesson window's is the same.
  const QSize frame = form.frameGeometry().size() - form.size() + QSize(width, height);
  return PlaceClearOf(LessonInSight(kept), FromQt(form.screen()->availableGeometry()),
                      frame.width(), frame.height());
}

QFrame* WhitePanel() {
  auto* panel = new QFrame;
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setBackgroundRole(QPalette::Base);
  panel->setAutoFillBackground(true);
  return panel;
}

// A dialog that ends with the number of the student's choice, or with none.
class ChoiceDialog : public QDialog {
 public:
  explicit ChoiceDialog(std::string_view title) : titleWidth_(TitleBarWidth(title)) {
    setWindowTitle(ToQt(title));
  }

  int TitleWidth() const { return titleWidth_; }

  QPushButton* NewChoice(const char* caption, std::optional<int> choice) {
    QPushButton* button = NewButton(caption);
    connect(button, &QPushButton::clicked, this, [this, choice] { Choose(choice); });
    return button;
  }

  QPushButton* NewButton(const char* caption) {
    auto* button = new QPushButton(caption, this);
    button->setFont(ToQt(kBoldFont));
    return button;
  }

  void Choose(std::optional<int> choice) {
    choice_ = choice;
    accept();
  }

  // Gives it its size, wide enough for the whole title.
  void Fit() {
    if (layout()) setFixedSize(sizeHint().expandedTo({titleWidth_, 0}));
  }

  // Centred on the screen, unless a place for its top-left corner is given.
  std::optional<int> Run(std::optional<QPoint> place = {}) {
    Fit();
    if (place) {
      const QRect room = screen()->availableGeometry();
      move(std::max(room.left(), std::min(place->x(), room.right() - width())),
           std::max(room.top(), std::min(place->y(), room.bottom() - height())));
    } else {
      CenterForm(*this);
    }
    RunModal(*this);
    return choice_;
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    setAttribute(Qt::WA_KeyboardFocusChange);  // the focus shows before any Tab
  }

 private:
  const int titleWidth_;
  std::optional<int> choice_;
};

class CorrectDialog : public ChoiceDialog {
 public:
  CorrectDialog() : ChoiceDialog(LessonWindowTitle()), content_(new QWidget(this)) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Narrower by 20 pixels than it was drawn for, so that on a screen of 1280 by 720 it finds room
    // beside every problem, unless its title needs some of them; the content keeps to the middle.
    const QRect drawn = FromTwips(0, 0, 5460, 4275);
    const int narrow = drawn.width() - 20;
    setFixedSize(std::clamp(TitleWidth(), narrow, drawn.width()), drawn.height());
    content_->setGeometry((width() - narrow) / 2, 0, narrow, height());
    for (const auto& [left, color] : {std::pair(2415, kWhite), std::pair(2445, kShadow)}) {
      SetColors(Place(new QWidget, FromTwips(left, 240, 30, 3840)), color, kBlack);
    }
  }

  void ShowVerdict(bool correct) {
    NewPictureView(correct ? Picture::Correct : Picture::Incorrect, content_)->move(56, 27);
    Place(Label("Your answer is:", kLargeFont), {4, 90, 154, 24});
    Place(correct ? Label("Correct", kTitleFont, kBlue) : Label("Incorrect", kTitleFont, kRed),
          {4, 116, 154, 32});
    promptTop_ = 180;
  }

  CorrectOption Ask(CorrectOption suggested, const std::vector<Rect>& kept) {
    QLabel* lblInfo3 = Label("Please select one of the choices to the right", kLargeFont, kBlue);
    lblInfo3->setWordWrap(true);
    Place(lblInfo3, {8, promptTop_, 146, 76});

    using enum CorrectOption;
    constexpr std::tuple<CorrectOption, const char*, int> kOptions[] = {
        {TryAgain, "Try problem again", 400},
        {DifferentProblem, "Try a Different\nProblem", 1347},
        {SeeExplanation, "See Explanation\nof Problem", 2309},
        {LeaveLesson, "Leave Lesson", 3240}};
    for (const auto& [option, caption, top] : kOptions) {
      QPushButton* cmdOption = NewChoice(caption, static_cast<int>(option));
      Place(cmdOption, FromTwips(2700, top, 2175, 615));
      if (option == suggested) cmdOption->setFocus();
    }
    const Point place = ClearOf(kept, width(), height());
    return static_cast<CorrectOption>(Run(ToQt(place)).value_or(static_cast<int>(LeaveLesson)));
  }

  void reject() override {}

 private:
  QWidget& Place(QWidget* control, QRect place) {
    control->setParent(content_);
    control->setGeometry(place);
    return *control;
  }

  QWidget* const content_;
  int promptTop_ = 104;
};

// A test dialog: centred headings, then its content, then a row of buttons.
class TestDialog : public ChoiceDialog {
 public:
  explicit TestDialog(std::string_view title) : ChoiceDialog(title), column(new QVBoxLayout(this)) {
    column->setContentsMargins(16, 12, 16, 14);
    column->setSpacing(10);
  }

  void AddHeadings(std::string_view title, std::string_view subject) {
    auto* headings = new QVBoxLayout;
    headings->setSpacing(2);
    headings->addWidget(Label(title, kTitleFont, kPictureInk));
    headings->addWidget(Label(subject, kLargeFont, kBlue));
    column->addLayout(headings);
  }

  // Returns the label of the value.
  QLabel* AddFact(std::string_view name, std::string_view value, Color color = kBlue) {
    QLabel* shown = Label(value, kLargeFont);
    shown->setFrameShape(QFrame::StyledPanel);
    shown->setFixedSize(48, 28);
    SetColors(*shown, kWhite, color);
    auto* line = new QHBoxLayout;
    line->addWidget(Label(name, kBoldFont));
    line->addStretch();
    line->addWidget(shown);
    column->addLayout(line);
    return shown;
  }

  void AddButtons(std::initializer_list<QPushButton*> buttons, QPushButton* standard) {
    auto* row = new QHBoxLayout;
    for (QPushButton* button : buttons) {
      button->setFixedSize(136, 34);
      row->addWidget(button, 0, Qt::AlignCenter);
    }
    column->addSpacing(4);
    column->addLayout(row);
    standard->setDefault(true);
    standard->setFocus();
  }

  QVBoxLayout* const column;
};

// Keeps a unit test within the twenty rows of its results.
int MostProblemsPerLesson(int lessonCount) {
  return lessonCount >= 7 ? 2 : lessonCount == 6 ? 3 : 4;
}

long long Area(const QRect& rect) {
  return rect.isEmpty() ? 0 : 1LL * rect.width() * rect.height();
}

// In pixels of the page: each band of what is drawn on the lesson panel above `bottom`, and the
// overlays that reach above it.
std::vector<QRect> QuestionAbove(LessonForm& form, int bottom) {
  const PictureBox& panel = form.pnlLesson;
  const Rect bounds = panel.Bounds();
  const Canvas& canvas = panel.canvas();
  // Straight from the image, a pixel in each of its squares: one Pixel at a time, a full panel
  // takes as long as a screen takes to draw.
  const QImage& image = canvas.Image();
  const int width = canvas.Width();
  const int scale = image.width() / std::max(1, width);
  const QRgb back = ToQt(panel.BackColor()).rgb();
  std::vector<QRect> question;
  bool inBand = false;
  for (int y = 0; y < std::min(canvas.Height(), bottom - bounds.y); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y * scale));
    int first = -1;
    int last = -1;
    for (int x = 0; x < width; ++x) {
      if (row[x * scale] == back) continue;
      if (first < 0) first = x;
      last = x;
    }
    if (first < 0) {
      inBand = false;
    } else {
      if (!inBand) question.emplace_back();
      question.back() |= QRect(bounds.x + first, bounds.y + y, last - first + 1, 1);
      inBand = true;
    }
  }
  std::vector<const PictureBox*> overlays{&form.picPrintCellBox, &form.picWiperBox};
  for (const auto* boxes :
       {&form.picGraph2D, &form.picGalleryImage, &form.picCommentBox, &form.picNotes}) {
    for (const PictureBox& box : *boxes) overlays.push_back(&box);
  }
  for (const PictureBox* overlay : overlays) {
    if (overlay->Visible() && overlay->Bounds().y < bottom) {
      question.push_back(ToQt(overlay->Bounds()));
    }
  }
  return question;
}

Color InkOf(const ResultRow& row) { return row.IsCorrect() ? kBlack : kWrongInk; }

constexpr int kLessonNameWidth = 92;

// How the two tables of results differ.
struct TableStyle {
  std::vector<const char*> headings;
  bool namesLessons;
  const char* yes;
  const char* no;
  const char* review;
  Font font;
  int columnGap;
  int rowsPerPanel;
  int leastPanels;
};

void AddResultRow(QGridLayout& grid, int line, int number, const ResultRow& row,
                  const TableStyle& style) {
  int cell = 0;
  grid.addWidget(Label(Text(number), style.font), line, cell++);
  if (style.namesLessons) {
    QLabel* lblLessonDesc = Label(row.lessonShortTitle, kSmallFont);
    lblLessonDesc->setWordWrap(true);
    lblLessonDesc->setFixedWidth(kLessonNameWidth);
    grid.addWidget(lblLessonDesc, line, cell++);
  }
  grid.addWidget(Label(Text(row.correctLetter), style.font), line, cell++);
  grid.addWidget(Label(Text(row.chosenLetter), style.font, InkOf(row)), line, cell++);
  grid.addWidget(Label(row.IsCorrect() ? style.yes : style.no, style.font, InkOf(row)), line, cell);
}

QFrame* ResultPanel(TestDialog& dialog, const std::vector<ResultRow>& rows, int first,
                    const TableStyle& style) {
  constexpr int kRowHeight = 40;
  QFrame* panel = WhitePanel();
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(8, 6, 6, 4);
  grid->setHorizontalSpacing(style.columnGap);
  grid->setVerticalSpacing(0);
  int cell = 0;
  for (const char* heading : style.headings) {
    grid->addWidget(Label(heading, kBoldFont, kPictureInk), 0, cell++);
  }
  const int reviewWidth = QFontMetrics(ToQt(kSmallFont)).size(0, style.review).width() + 16;
  grid->setColumnMinimumWidth(cell, reviewWidth);
  if (style.namesLessons) grid->setColumnMinimumWidth(1, kLessonNameWidth);
  for (int line = 1; line <= style.rowsPerPanel; ++line) {
    grid->setRowMinimumHeight(line, kRowHeight);
    const int number = first + line;
    if (number > std::ssize(rows)) continue;
    AddResultRow(*grid, line, number, rows[number - 1], style);
    QPushButton* cmdReview = dialog.NewChoice(style.review, number);
    cmdReview->setFont(ToQt(kSmallFont));
    cmdReview->setFixedSize(reviewWidth, kRowHeight - 6);
    grid->addWidget(cmdReview, line, cell);
  }
  return panel;
}

std::string ScoreLine(const std::vector<ResultRow>& rows) {
  const auto correct = std::ranges::count_if(rows, &ResultRow::IsCorrect);
  const double percent = RoundToInteger(100.0 * correct / rows.size());
  return Text("Percent Correct: ", percent, "% (", correct, " out of ", rows.size(), ")");
}

void AddResults(TestDialog& dialog, const std::vector<ResultRow>& rows, const TableStyle& style) {
  Require(!rows.empty(), "a test without problems");
  auto* panels = new QHBoxLayout;
  dialog.column->addLayout(panels);
  const int lines = std::max<int>(rows.size(), style.leastPanels * style.rowsPerPanel);
  for (int first = 0; first < lines; first += style.rowsPerPanel) {
    panels->addWidget(ResultPanel(dialog, rows, first, style), 1);
  }
  dialog.column->addWidget(Label(ScoreLine(rows), kLargeFont, kBlue));
  QPushButton* cmdContinue = dialog.NewChoice("Continue", {});
  dialog.AddButtons({cmdContinue}, cmdContinue);
}

}  // namespace

CorrectOption frmCorrect(bool correct) {
  CorrectDialog dialog;
  dialog.ShowVerdict(correct);
  return dialog.Ask(correct ? CorrectOption::DifferentProblem : CorrectOption::TryAgain,
                    ProblemOnPage());
}

CorrectOption frmCorrectShowOptions(const std::vector<Rect>& kept) {
  return CorrectDialog().Ask(CorrectOption::DifferentProblem, kept);
}

bool AskOverLesson(std::string_view question, const std::vector<Rect>& kept) {
  return AskYesNo(question, MessageIcon::None, LessonWindowTitle(),
                  [&](int width, int height) { return ClearOf(kept, width, height); });
}

std::optional<int> frmChapterTestStart(const std::string& unitName, int lessonCount,
                                       int testedLessonCount) {
  TestDialog dialog("Unit Test");
  dialog.AddHeadings("Unit Test", unitName);
  dialog.AddFact("Number of Lessons in Unit:", Text(lessonCount));
  dialog.column->addWidget(
      Label("Select Number of Problems from Each Lesson in the Unit", kBoldFont));
  QFrame* fraNumberOfProbs = WhitePanel();
  dialog.column->addWidget(fraNumberOfProbs);
  QLabel* lblNum2 = dialog.AddFact("Number of Problems on Test:", "0");

  int probsPerLesson = 0;
  auto* options = new QHBoxLayout(fraNumberOfProbs);
  for (const int count : {2, 3, 4}) {
    auto* optNumProbs = new QRadioButton(QString::number(count));
    optNumProbs->setFont(ToQt(kLargeFont));
    optNumProbs->setEnabled(count <= MostProblemsPerLesson(lessonCount));
    options->addWidget(optNumProbs, 0, Qt::AlignCenter);
    QObject::connect(optNumProbs, &QRadioButton::clicked, [&, count] {
      probsPerLesson = count;
      lblNum2->setNum(count * testedLessonCount);
    });
  }

  QPushButton* cmdStart = dialog.NewButton("Begin Unit Test");
  QObject::connect(cmdStart, &QPushButton::clicked, [&] {
    if (probsPerLesson * testedLessonCount > 0) return dialog.Choose(probsPerLesson);
    ShowMessage(
        "You must select the number of problems from each lesson\nthat will appear on the test.",
        MessageIcon::Warning);
  });
  dialog.AddButtons({cmdStart, dialog.NewChoice("Cancel", {})}, cmdStart);
  options->itemAt(0)->widget()->setFocus();
  return dialog.Run();
}

std::optional<int> frmLessonTestResults(const std::string& lessonTitle,
                                        const std::vector<ResultRow>& rows) {
  TestDialog dialog("Lesson Test");
  dialog.AddHeadings("LessonTest Results", lessonTitle);
  AddResults(dialog, rows,
             {.headings = {"Test\nProblem", "Correct\nAnswer", "Your\nAnswer", "Correct?"},
              .namesLessons = false,
              .yes = "Yes",
              .no = "No",
              .review = "Review Problem",
              .font = kLargeFont,
              .columnGap = 24,
              .rowsPerPanel = 5,
              .leastPanels = 1});
  return dialog.Run();
}

std::optional<int> frmChapterTestResults(const std::string& unitName,
                                         const std::vector<ResultRow>& rows) {
  TestDialog dialog(" ");
  dialog.AddHeadings("Unit Test Results", unitName);
  AddResults(dialog, rows,
             {.headings = {"Prob\n#", "Lesson\nName", "Corr\nAns", "Your\nAns", "Corr-\nect?"},
              .namesLessons = true,
              .yes = "Y",
              .no = "N",
              .review = "Review\nProblem",
              .font = kBoldFont,
              .columnGap = 9,
              .rowsPerPanel = 10,
              .leastPanels = 2});
  return dialog.Run(frmPR().pos() + FromTwips(1585, 745, 0, 0).topLeft());
}

bool frmTestProbReview(const std::string& lessonTitle, bool isUnitTest, int problemNumber,
                       const ResultRow& row) {
  TestDialog dialog(lessonTitle);
  dialog.column->addWidget(Label(
      isUnitTest ? "Unit Test Problem Review" : "Lesson Test Problem Review", kLargeFont, kBlue));
  dialog.AddFact("Test Problem No.:", Text(problemNumber), kBlack);
  dialog.AddFact("Correct Answer:", Text(row.correctLetter), kBlack);
  dialog.AddFact("Your Answer:", Text(row.chosenLetter), InkOf(row));
  QPushButton* cmdExplanation = dialog.NewChoice("See Explanation", problemNumber);
  QPushButton* cmdContinue = dialog.NewChoice("Continue", {});
  dialog.AddButtons({cmdExplanation, cmdContinue}, cmdContinue);
  dialog.Fit();
  const Point place = ClearOf(ProblemOnPage(), dialog.width(), dialog.height());
  return dialog.Run(ToQt(place)).has_value();
}

std::vector<Rect> ProblemOnPage() {
  LessonForm& form = frmPR();
  std::vector<Rect> kept;
  QRect boxes;
  for (const PictureBox& box : form.picAnswer) {
    if (!box.Visible()) continue;
    kept.push_back(box.Bounds());
    boxes |= ToQt(box.Bounds());
  }
  for (const QRect& part :
       QuestionAbove(form, boxes.isNull() ? form.page->height() : boxes.top())) {
    kept.push_back(FromQt(part));
  }
  return kept;
}

std::vector<Rect> DrawnOnPage() {
  std::vector<Rect> drawn;
  LessonForm& form = frmPR();
  for (const QRect& part : QuestionAbove(form, form.page->height())) drawn.push_back(FromQt(part));
  return drawn;
}

LessonSight LessonInSight(const std::vector<Rect>& kept) {
  LessonForm& form = frmPR();
  QRect problem;
  for (const Rect& part : kept) problem |= ToQt(part);
  form.BringIntoView(problem);

  const QRect view = form.PageInView();
  const QPoint page = form.page->mapToGlobal(QPoint(0, 0));
  LessonSight sight{.window = FromQt(form.frameGeometry()),
                    .lesson = FromQt(ToQt(form.pnlLesson.Bounds()).translated(page) & view)};
  for (const Rect& part : kept) {
    if (const QRect shown = ToQt(part).translated(page) & view; !shown.isEmpty()) {
      sight.kept.push_back(FromQt(shown));
    }
  }
  return sight;
}

Point PlaceClearOf(const LessonSight& sight, Rect screen, int width, int height) {
  constexpr int kMargin = 6;
  std::vector<QRect> kept;
  QRect problem;
  for (const Rect& part : sight.kept) {
    kept.push_back(ToQt(part).adjusted(-kMargin, -kMargin, kMargin, kMargin));
    problem |= kept.back();
  }
  const QRect lesson = ToQt(sight.lesson);
  const QRect window = ToQt(sight.window);
  if (problem.isNull()) problem = lesson;

  // Where a side of the dialog meets an edge of the screen or of something on it.
  const QRect room = ToQt(screen);
  std::vector<int> xs{room.left(), room.right() + 1 - width, problem.center().x() - width / 2};
  std::vector<int> ys{room.top(), room.bottom() + 1 - height, problem.center().y() - height / 2};
  std::vector<QRect> edges = kept;
  edges.insert(edges.end(), {lesson, window});
  for (const QRect& edge : edges) {
    xs.insert(xs.end(), {edge.left() - width, edge.right() + 1});
    ys.insert(ys.end(), {edge.top() - height, edge.bottom() + 1});
  }

  using Cost = std::tuple<long long, long long, long long, long long>;
  Cost least{std::numeric_limits<long long>::max(), 0, 0, 0};
  QPoint best = room.topLeft();
  for (const int x : xs) {
    for (const int y : ys) {
      const QRect dialog(std::max(room.left(), std::min(x, room.right() + 1 - width)),
                         std::max(room.top(), std::min(y, room.bottom() + 1 - height)), width,
                         height);
      long long keptCovered = 0;
      for (const QRect& part : kept) keptCovered += Area(dialog & part);
      const QPoint away = dialog.center() - problem.center();
      const Cost cost{keptCovered, Area(dialog & lesson), dialog.intersects(window),
                      1LL * away.x() * away.x() + 1LL * away.y() * away.y()};
      if (cost < least) std::tie(least, best) = std::pair(cost, dialog.topLeft());
    }
  }
  return {best.x(), best.y()};
}

}  // namespace trig
