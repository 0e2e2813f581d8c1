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

struct Request {
  std::string lesson;
  QString section;
  int firstSeed = 0;
  int lastSeed = 0;
  QString shots;
};

// Takes the range from the value of --seeds, where it has one.
void ReadSeeds(const QString& text, Request& request, std::vector<std::string>& faults) {
  if (text.isEmpty()) return;
  const auto seeds = QRegularExpression(R"(^(\d{1,5})-(\d{1,5})$)").match(text);
  if (!seeds.hasMatch()) {
    faults.push_back("--seeds takes the first and the last seed, as 0-9, and not " +
                     Quoted(text.toStdString()));
    return;
  }
  request.firstSeed = seeds.captured(1).toInt();
  request.lastSeed = seeds.captured(2).toInt();
  if (request.lastSeed >= kSeedCount) {
    faults.push_back(
        Text("the seeds run from 0 to ", kSeedCount - 1, ", and not to ", request.lastSeed));
  } else if (request.firstSeed > request.lastSeed) {
    faults.push_back(
        Text("the first seed, ", request.firstSeed, ", comes after the last, ", request.lastSeed));
  }
}

const QStringList kValueOptions = {"lesson", "section", "seeds", "shots"};

// Reads what the command line asks for, and adds to `faults` a line for each thing wrong with it.
Request ReadCommandLine(const QCommandLineParser& parser, bool parsed,
                        std::vector<std::string>& faults) {
  const auto quoted = [](const QString& text) { return Quoted(text.toStdString()); };
  for (const QString& name : parser.unknownOptionNames()) {
    faults.push_back("there is no option " + quoted(name));
  }
  for (const QString& argument : parser.positionalArguments()) {
    faults.push_back(quoted(argument) + " follows no option");
  }
  for (const QString& name : kValueOptions) {
    if (parser.isSet(name) && parser.value(name).isEmpty()) {
      faults.push_back(Text("--", name.toStdString(), " needs a value"));
    }
  }
  // Whatever else Qt finds wrong, in its own words.
  if (!parsed && faults.empty()) faults.push_back(parser.errorText().toStdString());

  Request request{.lesson = parser.value("lesson").toStdString(),
                  .section = parser.value("section"),
                  .shots = parser.value("shots")};
  if (!parser.isSet("lesson")) {
    faults.push_back("--lesson is missing");
  } else if (!request.lesson.empty()) {
    try {
      RequestFor(request.lesson);
    } catch (const std::runtime_error& unknown) {
      faults.push_back(unknown.what());
    }
  }
  if (!parser.isSet("section")) {
    faults.push_back("--section is missing");
  } else if (!request.section.isEmpty() && !kSections.contains(request.section)) {
    faults.push_back(Text("there is no section ", quoted(request.section), ": it is one of ",
                          kSections.join(", ").toStdString()));
  }

  ReadSeeds(parser.value("seeds"), request, faults);
  return request;
}

int Main() {
  QCommandLineParser parser;
  // Or -lesson would be six options of one letter, none of them known.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({"h", "help"}, "Show this help.");
  parser.addOptions({help,
                     {"lesson", "The lesson, as the menu lists it.", "TITLE"},
                     {"section", kSections.join('|'), "SECTION"},
                     {"seeds", "The first and the last seed, 0-0 if not given.", "A-B"},
                     {"shots", "Save a PNG of the window at every wait.", "DIR"}});
  const bool parsed = parser.parse(QCoreApplication::arguments());
  if (parser.isSet(help)) parser.showHelp();

  std::vector<std::string> faults;
  const Request request = ReadCommandLine(parser, parsed, faults);
  if (!faults.empty()) {
    for (const std::string& fault : faults) std::cerr << "walk: " << fault << '\n';
    std::cerr << "walk --help lists the options.\n";
    return 2;
  }

  for (int seed = request.firstSeed; seed <= request.lastSeed; ++seed) {
    try {
      PrintWalk(request.lesson, request.section, seed, request.shots);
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
