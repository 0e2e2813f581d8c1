#include "forms/course_look.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

#include <cmath>

#include "forms/widgets.h"
#include "platform/dialogs.h"
#include "platform/qt.h"

namespace trig {
namespace {

constexpr int kSpacing = 10;

QLabel* NewPlainLabel(std::string_view text, const Font& font) {
  auto* label = new QLabel(ToQt(text));
  label->setTextFormat(Qt::PlainText);
  label->setFont(ToQt(font));
  return label;
}

class RoomyRows : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {0, option.fontMetrics.height() + 12};
  }
};

class CourseList : public QListWidget {
 protected:
  // With nothing selected yet, Down would otherwise pass over the first entry.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Down && selectedItems().isEmpty()) return setCurrentRow(0);
    QListWidget::keyPressEvent(event);
  }

  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent*) const override {
    return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
  }
};

}  // namespace

CourseBanner::CourseBanner(std::string_view title, std::string_view subtitle)
    : lblSubtitle(NewPlainLabel(subtitle, kCourseTextFont)) {
  SetColors(*this, kCourseNavy, kWhite);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(kCourseMargin, 16, kCourseMargin, 16);
  column->setSpacing(4);
  column->addWidget(NewPlainLabel(title, {.size = 18, .bold = true}));
  column->addWidget(lblSubtitle);
}

// A sine wave that fades in toward the right edge.
void CourseBanner::paintEvent(QPaintEvent*) {
  constexpr int kLength = 240;
  constexpr double kWavelength = 120;
  const int left = width() - kLength;
  QPolygonF wave;
  for (int x = 0; x <= kLength; x += 2) {
    wave << QPointF(left + x, height() * (0.5 - 0.3 * std::sin(2 * gPi * x / kWavelength)));
  }
  QLinearGradient fade(left, 0, width(), 0);
  fade.setStops({{0, QColor(0x6F, 0x9B, 0xFF, 0)}, {1, QColor(0x6F, 0x9B, 0xFF, 200)}});
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(fade, 1));
  painter.drawLine(QLineF(left, height() / 2.0, width(), height() / 2.0));
  painter.setPen(QPen(fade, 2.5));
  painter.drawPolyline(wave);
}

QBoxLayout* LayOutUnderBanner(QWidget& area, CourseBanner* banner) {
  auto* whole = new QVBoxLayout(&area);
  whole->setContentsMargins({});
  whole->setSpacing(0);
  whole->addWidget(banner);
  auto* column = new QVBoxLayout;
  column->setContentsMargins(kCourseMargin, 16, kCourseMargin, 16);
  column->setSpacing(kSpacing);
  whole->addLayout(column);
  return column;
}

QLabel* NewHeadingLabel(std::string_view text) {
  QLabel* label = NewPlainLabel(text, kCourseHeadingFont);
  QPalette palette;
  palette.setColor(QPalette::WindowText, ToQt(kCourseNavy));
  label->setPalette(palette);
  return label;
}

QLabel* NewParagraphLabel(std::string_view text) {
  QLabel* label = NewPlainLabel(text, kCourseTextFont);
  label->setWordWrap(true);
  return label;
}

QPushButton* NewCourseButton(const char* caption) {
  auto* button = new QPushButton(caption);
  button->setFont(ToQt(kCourseTextFont));
  button->setMinimumSize(std::max(96, button->sizeHint().width() + 20), 32);
  return button;
}

QListWidget* NewCourseList() {
  auto* list = new CourseList;
  list->setFont(ToQt(Font{.size = 11.25}));
  list->setItemDelegate(new RoomyRows(list));
  list->setUniformItemSizes(true);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return list;
}

void AddHeadedList(QBoxLayout& row, const char* heading, QListWidget* list) {
  auto* column = new QVBoxLayout;
  row.addLayout(column);
  QLabel* label = NewHeadingLabel(heading);
  label->setBuddy(list);
  column->setSpacing(6);
  column->addWidget(label);
  column->addWidget(list);
}

CourseDialog::CourseDialog(std::string_view title, std::string_view subtitle, int width)
    : body(new QVBoxLayout), buttons_(new QHBoxLayout), width_(width) {
  setWindowTitle(ToQt(title));
  QBoxLayout* column = LayOutUnderBanner(*this, new CourseBanner(title, subtitle));
  column->addLayout(body);
  column->addSpacing(kSpacing / 2);
  column->addLayout(buttons_);
  buttons_->addStretch();
}

QPushButton* CourseDialog::AddButton(const char* caption) {
  QPushButton* button = NewCourseButton(caption);
  buttons_->addWidget(button);
  if (buttons_->count() == 2) button->setDefault(true);  // the stretch counts too
  return button;
}

void CourseDialog::AddCloseButton() {
  connect(AddButton("Close"), &QPushButton::clicked, this, &QDialog::reject);
}

void CourseDialog::Arrange() {
  const int width = std::max(width_, minimumSizeHint().width());
  setFixedSize(width, hasHeightForWidth() ? heightForWidth(width) : sizeHint().height());
  CenterForm(*this);
}

bool CourseDialog::Run() {
  Arrange();
  return RunModal(*this) == Accepted;
}

}  // namespace trig
