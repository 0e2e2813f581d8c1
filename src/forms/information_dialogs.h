#pragma once

#include <string>
#include <string_view>
#include <vector>

// Modal dialogs that show what they are given, and have only a "Close" button.
namespace trig {

struct HelpTopic {
  std::string heading;
  std::string text;
};

struct HelpPage {
  std::string tab;
  std::vector<HelpTopic> topics;
};

void ShowTopics(std::string_view title, const std::vector<HelpTopic>& topics);
void ShowTabbedPages(std::string_view title, const std::vector<HelpPage>& pages);

struct TableColumn {
  std::string heading;
  bool numeric = false;
};

// The first column takes the room that is left.
void ShowTable(std::string_view title, std::string_view subtitle,
               const std::vector<TableColumn>& columns,
               const std::vector<std::vector<std::string>>& rows);

}  // namespace trig
