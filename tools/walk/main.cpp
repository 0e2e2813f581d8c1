// Runs a section of a lesson off-screen and prints what it shows, one line of JSON for each seed.

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>

#include <iostream>

#include "base/random.h"
#include "base/text.h"
#include "forms/lesson_form.h"
#include "harness/lesson_walk.h"
#include "harness/virtual_host.h"

namespace trig {
namespace {

const QStringList kSections = {"concept", "example", "problem", "explanation", "test"};

std::string Json(const std::string& text) {
  const std::string escaped = ReplaceAll(ReplaceAll(text, "\\", R"(\\)"), "\"", R"(\")");
  return Quoted(ReplaceAll(ReplaceAll(escaped, "\n", R"(\n)"), "\r", R"(\n)"));
}

std::string Json(const Walk& problem);

template <typename Element>
std::string Json(const std::vector<Element>& list) {
  std::string elements;
  for (const Element& element : list) elements += (elements.empty() ? "" : ", ") + Json(element);
  return "[" + elements + "]";
}

// What a problem shows after its seed: its steps, its boxes and the letters accepted.
std::string ProblemFields(const Walk& walk) {
  return R"("steps": )" + Json(walk.steps) + R"(, "choices": )" + Json(walk.choices) +
         R"(, "right": )" + Json(walk.right);
}

std::string Json(const Walk& problem) {
  return Text(R"({"seed": )", problem.seed, ", ", ProblemFields(problem), "}");
}

void PrintWalk(const std::string& lesson, const QString& section, int seed, const QString& shots) {
  const auto saveShot = [&](int step) {
    if (shots.isEmpty()) return;
    const QString path =
        QString("%1/%2-%3-%4.png").arg(shots, section).arg(seed).arg(step, 3, 10, QChar('0'));
    if (!QDir().mkpath(shots) || !frmPR().grab().save(path, "PNG", 80)) {
      throw std::runtime_error("cannot write " + path.toStdString());
    }
  };
  const auto kind = static_cast<Section>(kSections.indexOf(section));
  std::string shown;
  if (kind == Section::Test) {
    shown = R"("problems": )" + Json(WalkLessonTest(lesson, seed, saveShot));
  } else {
    const Walk walk = WalkLesson(lesson, kind, seed, saveShot);
    shown = kind == Section::Problem ? ProblemFields(walk) : R"("steps": )" + Json(walk.steps);
  }
  std::cout << R"({"lesson": )" << Json(lesson) << R"(, "section": )" << Json(section.toStdString())
            << R"(, "seed": )" << seed << ", " << shown << "}\n";
}

int Main() {
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addOptions({{"lesson", "The lesson, as the menu lists it.", "TITLE"},
                     {"section", kSections.join('|'), "SECTION"},
                     {"seeds", "The first and the last seed.", "A-B", "0-0"},
                     {"shots", "Save a PNG of the window at every wait.", "DIR"}});
  parser.process(QCoreApplication::arguments());

  const auto seeds = QRegularExpression(R"(^(\d{1,5})-(\d{1,5})$)").match(parser.value("seeds"));
  const int first = seeds.captured(1).toInt();
  const int last = seeds.captured(2).toInt();
  if (!parser.isSet("lesson") || !kSections.contains(parser.value("section")) ||
      !seeds.hasMatch() || first > last || last >= kSeedCount) {
    std::cerr << parser.helpText().toStdString();
    return 2;
  }

  for (int seed = first; seed <= last; ++seed) {
    try {
      PrintWalk(parser.value("lesson").toStdString(), parser.value("section"), seed,
                parser.value("shots"));
    } catch (const std::runtime_error& error) {
      std::cerr << "walk: seed " << seed << ": " << error.what() << '\n';
      return 1;
    }
  }
  return 0;
}

}  // namespace
}  // namespace trig

int main(int argc, char** argv) {
  const trig::OffscreenApplication application(argc, argv);
  return trig::Main();
}
