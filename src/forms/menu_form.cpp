#include "forms/menu_form.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

#include "forms/course_look.h"
#include "platform/dialogs.h"
#include "platform/host.h"
#include "platform/qt.h"

namespace trig {
namespace {

constexpr int kRowHeight = 38;
constexpr int kListRows = 6;
constexpr Qt::Key kDeveloperKey = Qt::Key_F12;

QColor BadgeColor(const QString& code) {
  if (code == "C") return {0x1B, 0x7F, 0x3B};
  if (code == "T") return {0xB8, 0x4A, 0x00};
  return {0x55, 0x60, 0x78};
}

// The title, and the progress code as a badge at the row's right end.
class ProgressRows : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return {0, kRowHeight};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    const bool lit = selected && option.widget->hasFocus();
    painter->save();
    if (selected) {
      painter->fillRect(option.rect, lit ? option.palette.highlight() : QColor(0xCF, 0xDA, 0xF6));
    }
    painter->setFont(option.font);
    painter->setPen(lit ? Qt::white : Qt::black);
    painter->drawText(option.rect.adjusted(12, 0, 0, 0), Qt::AlignVCenter, index.data().toString());
    PaintBadge(*painter, option.rect, index.data(kProgressCodeRole).toString().trimmed());
    painter->restore();
  }

 private:
  static void PaintBadge(QPainter& painter, const QRect& row, const QString& code) {
    if (code.isEmpty()) return;
    const QRectF badge(row.right() - 35.5, row.top() + 6.5, 27, kRowHeight - 13);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::white);
    painter.setBrush(BadgeColor(code));
    painter.drawRoundedRect(badge, 5, 5);
    painter.setFont(ToQt(Font{.size = 10.5, .bold = true}));
    painter.drawText(badge, Qt::AlignCenter, code);
  }
};

void SetCodes(QListWidget& list, const std::string& codes) {
  for (int row = 0; row < list.count(); ++row) {
    list.item(row)->setData(kProgressCodeRole, ToQt(codes.substr(row, 1)));
  }
}

}  // namespace

MenuForm::MenuForm() : lstChapter(NewCourseList()), lstLesson(NewCourseList()) {
  setWindowTitle(kCourseTitle);
  setCentralWidget(new QWidget);
  auto* banner = new CourseBanner(kCourseTitle, "");
  lblStudent = banner->lblSubtitle;
  QBoxLayout* column = LayOutUnderBanner(*centralWidget(), banner);
  AddLists(*column);
  AddButtons(*column);
  AddMenus();
  setFixedSize(sizeHint());
  CenterForm(*this);
}

void MenuForm::AddLists(QBoxLayout& column) {
  auto* row = new QHBoxLayout;
  column.addLayout(row);
  row->setSpacing(16);
  for (const auto& [heading, list, width] :
       {std::tuple("&Units", lstChapter, 320), std::tuple("&Lessons", lstLesson, 384)}) {
    list->setItemDelegate(new ProgressRows(list));
    list->setFixedSize(width, kListRows * kRowHeight + 2 * list->frameWidth());
    AddHeadedList(*row, heading, list);
  }
  connect(lstLesson, &QListWidget::itemDoubleClicked, this,
          [this] { command_ = MenuCommand::StartLesson; });

  column.addWidget(lblProgressKey = new QLabel(" "));
}

void MenuForm::AddButtons(QBoxLayout& column) {
  auto* row = new QHBoxLayout;
  column.addSpacing(5);
  column.addLayout(row);
  row->addStretch();
  const auto add = [&](const char* caption, MenuCommand command) {
    QPushButton* button = NewCourseButton(caption);
    connect(button, &QPushButton::clicked, this, [this, command] { command_ = command; });
    row->addWidget(button);
    return button;
  };
  add("&Start Lesson", MenuCommand::StartLesson)->setDefault(true);
  add("E&xit", MenuCommand::Exit);
}

void MenuForm::AddMenus() {
  const auto add = [this](QMenu* menu, const char* caption, MenuCommand command) {
    QAction* action = menu->addAction(caption);
    connect(action, &QAction::triggered, this, [this, command] { command_ = command; });
    return action;
  };
  add(menuBar()->addMenu("&File"), "E&xit", MenuCommand::Exit);

  QMenu* records = menuBar()->addMenu("&Records");
  add(records, "&Activities of This Run", MenuCommand::Activities);
  mnuShowProgress = records->addAction("Show &Progress Codes");
  mnuShowProgress->setCheckable(true);
  mnuShowProgress->setChecked(true);

  QMenu* diagnostics = menuBar()->addMenu("&Diagnostics");
  add(diagnostics, "&Diagnostic Test", MenuCommand::DiagnosticTest);
  diagnostics->menuAction()->setVisible(false);

  QMenu* help = menuBar()->addMenu("&Help");
  add(help, "&Program Overview", MenuCommand::ProgramOverview);
  add(help, "Program T&our", MenuCommand::Tour)->setVisible(false);
  add(help, "&Technical Support", MenuCommand::TechSupport);
  add(help, "&About", MenuCommand::About);
}

MenuCommand MenuForm::WaitForCommand() {
  command_.reset();
  TheHost().WaitUntil([this] { return command_.has_value(); });
  return *command_;
}

void MenuForm::ShowProgressCodes(const std::string& ofUnits, const std::string& ofLessons) {
  SetCodes(*lstChapter, ofUnits);
  SetCodes(*lstLesson, ofLessons);
}

// Esc does nothing: it leaves a lesson, and one press too many must not end the program.
void MenuForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == kDeveloperKey) command_ = MenuCommand::DeveloperDocumentation;
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return;
  if (auto* button = qobject_cast<QPushButton*>(focusWidget())) return button->click();
  if (focusWidget() == lstChapter) return lstLesson->setFocus();
  command_ = MenuCommand::StartLesson;
}

void MenuForm::closeEvent(QCloseEvent* event) {
  event->ignore();
  command_ = MenuCommand::Close;
}

}  // namespace trig
