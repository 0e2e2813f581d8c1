#include "forms/information_dialogs.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>

#include "forms/course_look.h"
#include "forms/widgets.h"
#include "platform/qt.h"

namespace trig {
namespace {

QWidget* NewTopicsPanel(const std::vector<HelpTopic>& topics) {
  auto* panel = new QWidget;
  SetColors(*panel, kWhite, kBlack);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(18, 16, 18, 4);
  column->setSpacing(3);
  for (const HelpTopic& topic : topics) {
    column->addWidget(NewHeadingLabel(topic.heading));
    column->addWidget(NewParagraphLabel(topic.text));
    column->addSpacing(12);
  }
  column->addStretch();
  return panel;
}

void ShowContent(std::string_view title, std::string_view subtitle, int width, QWidget* content) {
  CourseDialog dialog(title, subtitle, width);
  dialog.body->addWidget(content);
  dialog.AddCloseButton();
  dialog.Run();
}

}  // namespace

void ShowTopics(std::string_view title, const std::vector<HelpTopic>& topics) {
  ShowContent(title, kCourseTitle, 560, NewTopicsPanel(topics));
}

void ShowTabbedPages(std::string_view title, const std::vector<HelpPage>& pages) {
  auto* tabs = new QTabWidget;
  tabs->setFont(ToQt(kCourseTextFont));
  for (const HelpPage& page : pages) tabs->addTab(NewTopicsPanel(page.topics), ToQt(page.tab));
  ShowContent(title, kCourseTitle, 680, tabs);
}

void ShowTable(std::string_view title, std::string_view subtitle,
               const std::vector<TableColumn>& columns,
               const std::vector<std::vector<std::string>>& rows) {
  auto* table = new QTreeWidget;
  table->setFont(ToQt(kCourseTextFont));
  table->setRootIsDecorated(false);
  table->setAlternatingRowColors(true);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setMinimumHeight(280);

  const auto fill = [&](QTreeWidgetItem& item, int column, const std::string& text) {
    item.setText(column, ToQt(text));
    item.setTextAlignment(
        column, Qt::AlignVCenter | (columns[column].numeric ? Qt::AlignRight : Qt::AlignLeft));
  };
  for (int column = 0; const TableColumn& head : columns) {
    fill(*table->headerItem(), column++, head.heading);
  }
  for (const std::vector<std::string>& row : rows) {
    auto* item = new QTreeWidgetItem(table);
    item->setSizeHint(0, {0, 26});
    for (int column = 0; const std::string& text : row) fill(*item, column++, text);
  }

  QHeaderView& header = *table->header();
  header.setSectionsMovable(false);
  header.setStretchLastSection(false);
  header.setMinimumSectionSize(104);
  header.setSectionResizeMode(QHeaderView::ResizeToContents);
  header.setSectionResizeMode(0, QHeaderView::Stretch);
  ShowContent(title, subtitle, 760, table);
}

}  // namespace trig
