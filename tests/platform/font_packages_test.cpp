#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/font.h"

namespace trig {
namespace {

std::string SourceFile(const std::string& name) {
  std::ifstream file(std::string(TRIGCOURSE_SOURCE_FOLDER) + "/" + name);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The font packages among the words of the first part of the text that matches.
std::vector<std::string> FontPackages(const std::string& text, const std::regex& part) {
  std::smatch found;
  if (!std::regex_search(text, found, part)) return {};
  std::vector<std::string> packages;
  std::istringstream words(found[1].str());
  for (std::string word; words >> word;) {
    if (word.starts_with("fonts-")) packages.push_back(word);
  }
  std::ranges::sort(packages);
  return packages;
}

// A computer set up by the script or by the README has every face that lesson text is drawn in.
TEST(FontPackages, AreThoseThatTheSetUpScriptAndTheReadmeInstall) {
  std::vector<std::string> wanted = LessonFacePackages();
  std::ranges::sort(wanted);
  EXPECT_EQ(
      FontPackages(SourceFile("tools/setup.sh"), std::regex(R"(program_packages=\(([^)]*)\))")),
      wanted);
  EXPECT_EQ(FontPackages(SourceFile("README.md"), std::regex(R"(apt-get install([^\n]*))")),
            wanted);
}

}  // namespace
}  // namespace trig
