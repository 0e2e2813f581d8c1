#include "lessons/lesson_proof.h"

#include <QRegularExpression>

#include <cmath>
#include <map>
#include <set>

#include "engine/markup.h"
#include "engine/surfaces.h"
#include "figures/animation.h"
#include "lessons/lesson_table.h"

namespace trig {
namespace {

using testing::HasSubstr;

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += text;
  return joined;
}

std::string Read(const std::string& text) {
  std::string reading;
  for (const RadicalPiece& piece : SplitRadicals(ExponentCharsToCarets(text))) {
    const std::string read = ReadScripts(piece.text, Subscripts::None);
    reading += piece.isRadicand ? ReadRadicand(read) : read;
  }
  return reading;
}

// The numbers as the text writes them, signs left off: "1.372" and ".960" of "1.372, .960".
std::vector<std::string> NumbersIn(const std::string& text) {
  static const QRegularExpression kNumber(R"(\d*\.?\d+)");
  std::vector<std::string> numbers;
  for (auto match = kNumber.globalMatch(QString::fromStdString(text)); match.hasNext();) {
    numbers.push_back(match.next().captured().toStdString());
  }
  return numbers;
}

int DecimalPlaces(std::string_view number) {
  const size_t point = number.find('.');
  return point == std::string_view::npos ? 0 : static_cast<int>(number.size() - point - 1);
}

// Empty when the choices are fair.
std::string FaultIn(const PosedProblem& posed) {
  const Choices& choices = posed.choices;
  const std::vector<std::string> readings = ReadChoices(choices);
  if (HasDuplicateStrings(readings)) return "two boxes read the same";
  if (const auto& rounding = posed.solution.rounding) {
    for (int box = 1; box <= choices.AnswerBoxCount(); ++box) {
      for (const std::string& number : NumbersIn(readings[box - 1])) {
        if (DecimalPlaces(number) != rounding->places) {
          return Text("box ", AnswerLetter(box), " shows ", number, ", and not ", rounding->places,
                      " decimal places");
        }
      }
    }
  }
  // When "None of the above" is the box accepted, this requires that no other is right.
  for (int box = 1; box <= choices.AnswerBoxCount(); ++box) {
    const bool accepted = box == choices.CorrectBox();
    if (posed.solution.isRight(readings[box - 1]) != accepted) {
      return Text("box ", AnswerLetter(box),
                  accepted ? " is wrong but accepted" : " is right but marked wrong");
    }
  }
  return "";
}

// One seed for each different problem.
std::vector<int> DistinctSeeds(const LessonRow& lesson, int seedCount) {
  std::set<std::vector<std::string>> seen;
  std::vector<int> seeds;
  for (int seed = 0; seed < seedCount; ++seed) {
    if (seen.insert(lesson.pose(seed).solution.shown).second) seeds.push_back(seed);
  }
  return seeds;
}

// Markup that was printed as it stands, or a sign that came out as some accented letter.
void ExpectNothingGarbled(const Walk& walk) {
  static const QRegularExpression kGarbled(
      R"([\\`~]|\^(?!\()|(?![°·×÷±²³])[\x{7F}-\x{FF}]|\bnan\b|\binf\b)");
  const std::string text = AllText(walk) + Joined(walk.choices);
  const auto match = kGarbled.match(QString::fromStdString(text));
  EXPECT_FALSE(match.hasMatch()) << match.captured().toStdString() << " in " << text;
}

void ExpectStated(const Walk& walk, const Solution& solution) {
  const std::string statement = Joined(walk.steps.front());
  for (const std::string& text : solution.shown) EXPECT_THAT(statement, HasSubstr(text));
  if (solution.rounding) {
    EXPECT_THAT(statement, HasSubstr(solution.rounding->note));
  } else {
    static const QRegularExpression kRoundingNote(R"(decimal place|\bnearest\b|\bround)");
    EXPECT_FALSE(kRoundingNote.match(QString::fromStdString(statement)).hasMatch()) << statement;
  }
  ExpectNothingGarbled(walk);
}

// Everything that a walk printed, a print to a line, so that two never run together into one
// number.
std::string EachPrintALine(const Walk& walk) {
  std::string text;
  for (const std::vector<std::string>& step : walk.steps) {
    for (const std::string& printed : step) text += printed + '\n';
  }
  return text;
}

// In a worked example, the last "=" or "≈" printed before each rounded value is a "≈". The value
// is taken where it is written last, since a given number may read the same.
void ExpectRoundedValuesApproximated(const Walk& walk, const Solution& solution) {
  if (!solution.rounding) return;
  const QString text = QString::fromStdString(EachPrintALine(walk));
  for (const std::string& value : solution.rounding->values) {
    const QRegularExpression alone(R"((?<![\d.]))" +
                                   QRegularExpression::escape(QString::fromStdString(value)) +
                                   R"((?!\.?\d))");
    qsizetype at = -1;
    for (auto match = alone.globalMatch(text); match.hasNext();) at = match.next().capturedStart();
    if (at < 0) {
      ADD_FAILURE() << value << " is missing from " << text.toStdString();
      continue;
    }
    const qsizetype sign = std::max(text.lastIndexOf('=', at), text.lastIndexOf(u'≈', at));
    EXPECT_TRUE(sign >= 0 && text[sign] == u'≈')
        << value << " is not approximated in " << text.left(at).toStdString();
  }
}

// A worked example that ends on another value than the one that scoring accepts leaves the
// student with two answers.
void ExpectEndOnRightChoice(const Walk& worked, const PosedProblem& posed) {
  const Choices& choices = posed.choices;
  // When "None of the above" is right, no box shows the answer.
  if (!posed.solution.rounding || choices.CorrectBox() > choices.AnswerBoxCount()) return;
  const std::vector<std::string> right = NumbersIn(ReadChoices(choices)[choices.CorrectBox() - 1]);
  const std::vector<std::string> printed = NumbersIn(EachPrintALine(worked));
  const std::vector<std::string> last(printed.end() - std::min(printed.size(), right.size()),
                                      printed.end());
  EXPECT_EQ(last, right) << "the worked example ends on other numbers than the right box";
}

// The example, the problem and its explanation that one seed gives are one problem.
void WalkProblemSections(const LessonRow& lesson, int seed) {
  SCOPED_TRACE(Text("seed ", seed));
  const PosedProblem posed = lesson.pose(seed);
  try {
    const Walk problem = WalkLesson(lesson.title, Section::Problem, seed);
    ExpectStated(problem, posed.solution);
    EXPECT_EQ(problem.choices, ReadChoices(posed.choices));
    EXPECT_EQ(problem.right, Text(AnswerLetter(posed.choices.CorrectBox())));
    for (const Section section : {Section::Explanation, Section::Example}) {
      const Walk worked = WalkLesson(lesson.title, section, seed);
      ExpectStated(worked, posed.solution);
      ExpectRoundedValuesApproximated(worked, posed.solution);
      ExpectEndOnRightChoice(worked, posed);
    }
  } catch (const std::runtime_error& error) {
    ADD_FAILURE() << error.what();
  }
}

}  // namespace

IsRight Worth(double value, double tolerance, const std::string& unit) {
  return [=](std::string_view reading) {
    if (!reading.ends_with(unit)) throw std::runtime_error(Quoted(reading) + " lacks its unit");
    reading.remove_suffix(unit.size());
    return std::abs(Evaluate(reading) - value) <= tolerance;
  };
}

std::vector<std::string> ReadChoices(const Choices& choices) {
  std::vector<std::string> readings;
  for (int box = 1; box <= choices.AnswerBoxCount(); ++box) {
    const auto& [text, denominator] = choices.InBox(box);
    readings.push_back(denominator.empty() ? Read(text)
                                           : ReadFraction(Read(text), Read(denominator)));
  }
  if (choices.BoxCount() > choices.AnswerBoxCount()) readings.push_back(choices.noneOfTheAboveText);
  return readings;
}

std::string AllText(const Walk& walk) {
  std::string text;
  for (const std::vector<std::string>& step : walk.steps) text += Joined(step) + "\n";
  return text;
}

std::vector<bool> ExampleInkAtEachWait(const std::string& title, int seed, CellBlock cells) {
  const Rect band = BandOf(cells, {gLeftOffset, gTopOffset + kRowBandOffset}, 2);
  std::vector<bool> inked;
  WalkLesson(title, Section::Example, seed, [&](int) {
    bool any = false;
    for (int y = band.y; y < band.y + band.height; ++y) {
      for (int x = band.x; x < band.x + band.width; ++x) {
        any |= pnlLesson().canvas().Pixel({x, y}) != kBlue;
      }
    }
    inked.push_back(any);
  });
  return inked;
}

bool ExampleLeavesInk(const std::string& title, int seed, CellBlock cells) {
  const std::vector<bool> inked = ExampleInkAtEachWait(title, seed, cells);
  return !inked.empty() && inked.back();
}

TEST_P(LessonProof, EverySeedHasExactlyOneRightBox) {
  for (int seed = 0; seed < kSeedCount; ++seed) {
    const PosedProblem posed = GetParam().pose(seed);
    std::string fault;
    try {
      fault = FaultIn(posed);
    } catch (const std::runtime_error& error) {
      fault = error.what();
    }
    if (GetParam().pose(seed).solution.shown != posed.solution.shown) {
      fault = "its explanation would be of another problem";
    }
    ASSERT_TRUE(fault.empty()) << "seed " << seed << ": " << fault << "\n"
                               << testing::PrintToString(posed.solution.shown) << "\n"
                               << testing::PrintToString(ReadChoices(posed.choices));
  }
}

// A test tells its problems apart by the question that the lesson says each asks, and must not
// show a statement twice. Two problems are equal when they state the same.
TEST_P(LessonProof, TwoSeedsPoseOneProblemExactlyWhenTheyStateOne) {
  const Course course{.lessons = CourseLessons()};
  const LessonProcedure* lesson = FindProcedure(course, GetParam().title);
  ASSERT_TRUE(lesson && lesson->sameQuestion);
  std::map<std::vector<std::string>, int> firstSeedOf;
  for (int seed = 0; seed < kSeedCount; ++seed) {
    const auto [first, isNew] = firstSeedOf.emplace(GetParam().pose(seed).solution.shown, seed);
    ASSERT_TRUE(isNew || (GetParam().equalProblems({first->second, seed}) &&
                          lesson->sameQuestion(first->second, seed)))
        << "seeds " << first->second << " and " << seed << " state one problem";
  }
  std::vector<int> firstSeeds;
  for (const auto& [shown, seed] : firstSeedOf) firstSeeds.push_back(seed);
  if (const auto seeds = GetParam().equalProblems(firstSeeds)) {
    ADD_FAILURE() << "seeds " << seeds->first << " and " << seeds->second << " state two problems";
  }
}

TEST_P(LessonProof, TeachingScreensRunToTheExamples) {
  ExpectNothingGarbled(WalkLesson(GetParam().title, Section::Concept, 0));
}

TEST_P(LessonProof, TheWindowShowsWhatTheSweepProved) {
  for (const int seed : DistinctSeeds(GetParam(), 24)) WalkProblemSections(GetParam(), seed);
}

// Takes minutes: run it with --gtest_also_run_disabled_tests after changing a lesson.
TEST_P(LessonProof, DISABLED_EveryDistinctProblemIsWalked) {
  const std::vector<int> seeds = DistinctSeeds(GetParam(), kSeedCount);
  for (size_t i = 0; i < seeds.size() && !HasFailure(); ++i) {
    WalkProblemSections(GetParam(), seeds[i]);
  }
  std::cout << GetParam().title << ": " << seeds.size() << " distinct problems\n";
}

}  // namespace trig
