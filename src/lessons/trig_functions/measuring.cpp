#include "lessons/frame/script.h"
#include "lessons/trig_functions/measuring_problem.h"
#include "panels/graph_panels.h"

namespace trig {
namespace {

using enum Direction;
using Problem = IsoscelesProblem;

// Through the middles of the cells, one after another.
void DrawPath(std::initializer_list<Cell> cells) {
  for (const Cell* from = cells.begin(); from + 1 != cells.end(); ++from) {
    qvDrawDiagonalLineWithColor(from[0], from[1], 2, kWhite);
  }
}

// Teaching screens

void ListTheAims() {
  MarkupAt({3, 1}, "In this lesson we will:");
  for (
      const char* aim :
      {"Learn an important relationship between the sine and cosine",
       R"(Calculate the sine, cosine, and tangent of common angles (30\216\, 45\216\, and 60\216\))",
       "Try solving some practical problems using trigonometry"}) {
    SkipLines();
    WordWrapIndentNarrow(Text(Sign::Bullet, " ", aim), 3, 38);
    ContinueScreen();
  }
}

void StateTheRelationship() {
  TeachAt(3, "Here is an important relationship involving the sine and cosine:");
  PrintAt({6, 12}, Text("For any angle ", Sign::Theta, ":"));
  MarkupAt({8, 12}, R"(sin^2^\129\ + cos^2^\129\ = 1)");
  DrawFrame({5.6, 11}, {8.9, 29});
  ContinueScreen();
}

void StartFromPythagoras() {
  Narrate("Look at the right triangle above.");
  PrintAt({13.7, 9.9}, "a");
  PrintAt({17.7, 5.2}, "b");
  PrintAt({13.3, 4.1}, "c");
  PrintAt({16.3, 3.2}, Text(Sign::Theta));
  DrawPath({{17, 1}, {11, 9}, {17, 9}, {17, 1}});
  DrawPath({{16.7, 9}, {16.7, 8.5}, {17, 8.5}});
  ContinueScreen();

  Explain(R"(Since this is a right triangle, we know, by the \rPYTHAGOREAN THEOREM\z, that )"
          "a^2^ + b^2^ = c^2^.");
  MarkupAt({11, 15}, "a^2^ + b^2^ = c^2^");
  ContinueScreen();
}

void DivideByHypotenuseSquared() {
  Explain("Let's divide each of the terms by c^2^.");
  Locate(14, 15);
  qvPrintFraction("a^2^", "c^2^");
  qvPrints(" + ");
  qvPrintFraction("b^2^", "c^2^");
  qvPrints(" = ");
  qvPrintFraction("c^2^", "c^2^");
  ContinueScreen();
  Anim({.row = 13, .col = 15, .width = 12, .height = 3}, Up, 2);
  ContinueScreen();
}

// Shows the student a term written under the equation, then moves it up over the one it replaces.
void LiftTerm(CellBlock term, float rows) {
  ContinueScreen();
  Anim2(term, Up, rows);
}

void SimplifyTheTerms() {
  Explain("Let's simplify each of the terms.");
  for (const auto& [leg, col] : {std::pair{"a", 15}, {"b", 20}}) {
    Locate(15.5, col);
    qvPrintFraction(leg, "c");
    Bracket2({15.5, col - 1}, 3, 0.4, BracketSide::Left);
    Bracket2({15.5, col + 1}, 3, 0.4, BracketSide::Right);
    MarkupAt({14.5, col + 2}, "^2^");
    LiftTerm({.row = 14.3, .col = col - 1, .width = 4, .height = 3.2}, 3.5);
    ContinueScreen();
  }
  PrintAt({15.5, 25}, "1");
  LiftTerm({.row = 14.3, .col = 25, .width = 2, .height = 3.2}, 3.5);
  ContinueScreen();
}

void RecogniseRatio(std::string_view function, std::string_view leg) {
  const std::string equals = Text(function, " ", Sign::Theta, " = ");
  Explain(Text("In the right triangle, we can see that ", equals, leg, "/c."));
  Locate(15.5, 15);
  qvPrints(equals);
  qvPrintFraction(leg, "c");
  ContinueScreen();
}

void SubstituteSineAndCosine() {
  RecogniseRatio("sin", "a");
  Anim2({.row = 10.8, .col = 16, .width = 15, .height = 3.2}, Right, 4);
  Anim2({.row = 14.5, .col = 15, .width = 5, .height = 3}, Up, 3.5, Trail::KeepSource);
  qvDrawBoxFilled({14.5, 15}, {16.5, 24}, kBlue);
  ContinueScreen();

  RecogniseRatio("cos", "b");
  Anim2({.row = 14.5, .col = 15, .width = 9, .height = 3}, Right, 9);
  Anim2({.row = 10.8, .col = 24, .width = 6, .height = 3.2}, Right, 4);
  Anim2({.row = 14.5, .col = 24, .width = 5, .height = 3}, Up, 3.5, Trail::KeepSource);
  qvDrawBoxFilled({14.5, 15}, {16.5, 35}, kBlue);
  ContinueScreen();
}

void DropTheBrackets(std::string_view function, int col) {
  const std::string squared = Text(function, "^2^", Sign::Theta);
  Explain(Text(squared, " and [", function, " ", Sign::Theta,
               "]^2^ are just two ways of writing the same thing."));
  MarkupAt({15.2, col}, squared);
  LiftTerm({.row = 14, .col = col - 1, .width = 8, .height = 3.2}, 3.2);
}

void ProveThePythagoreanIdentity() {
  StateTheRelationship();
  OpenWiperBox({.row = 21, .width = 38, .height = 4, .backColor = kPaleCyan});
  Explain("Let's prove this relationship.");

  StartFromPythagoras();
  DivideByHypotenuseSquared();
  SimplifyTheTerms();
  SubstituteSineAndCosine();

  DropTheBrackets("sin", 15);
  Anim2({.row = 10.6, .col = 22, .width = 13, .height = 3.4}, Left, 1);
  ContinueScreen();
  DropTheBrackets("cos", 23);
  Anim({.row = 12, .col = 29, .width = 4}, Left, 1);
  ContinueScreen();
  Explain("We have now proved this important relationship between the sine and cosine.");
}

// The tables of this screen write a square root as "#" and a degree sign as "'".
std::string WithSigns(std::string_view text) {
  return ReplaceAll(ReplaceAll(text, "#", Text(Sign::SquareRoot)), "'", Text(Sign::Degree));
}

struct Label {
  std::string_view text;
  Position at;
};

struct SpecialTriangle {
  CellBlock place;
  float halfWidth;  // in the panel's units
  Label angles[2];
  Label sides[3];
  Label caption;
};

constexpr SpecialTriangle kHalfSquare{
    .place = {.row = 16, .col = 0, .width = 14, .height = 8.5},
    .halfWidth = 10,
    .angles = {{"45'", {-5.6, 5}}, {"45'", {2.3, -0.5}}},
    .sides = {{"a", {-7.5, 3}}, {"a", {0, -2.2}}, {"a#2", {0.8, 4}}},
    .caption = {"45-45-90 Triangle", {-6.6, 9.2}}};

constexpr SpecialTriangle kHalfEquilateral{
    .place = {.row = 16, .col = 18, .width = 19, .height = 8.5},
    .halfWidth = 9,
    .angles = {{"60'", {-5.6, 5.4}}, {"30'", {2.6, -0.5}}},
    .sides = {{"a", {-7, 3}}, {"a#3", {-1, -2.6}}, {"2a", {0.8, 4}}},
    .caption = {"30-60-90 Triangle", {-5, 9.2}}};

void DrawSpecialTriangle(int index, const SpecialTriangle& triangle) {
  PictureBox& panel = picGraph2DPrepare(index, triangle.place);
  panel.Scale({-triangle.halfWidth, 10}, {triangle.halfWidth, -4.2});
  panel.Line({-6, 7}, {7, -2});
  panel.LineTo({-6, -2});
  panel.LineTo({-6, 7});
  panel.Line({-6, -1.2}, {-5.2, -1.2});
  panel.LineTo({-5.2, -2});

  const auto print = [&](const Label& label, const LabelStyle& style) {
    PrintFigureLabel(panel, WithSigns(label.text), label.at, style);
  };
  for (const Label& angle : triangle.angles) print(angle, {.size = 10});
  for (const Label& side : triangle.sides) print(side, {.size = 12});
  print(triangle.caption, {.color = kRed, .size = 12});
  picGraph2DShow(index);
}

void ListRatios(std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) qvPrint(WithSigns(line));
  ContinueScreen();
  SkipLines();
}

void RatiosOfCommonAngles() {
  TeachAt(3,
          "We can calculate the sine, cosine and tangent for all angle measures.  You are not "
          "expected to remember all the values for all the angles.");
  TeachNext(
      "However, you should be familiar with some of the more common angle measurements such as "
      "30, 45, and 60 degrees.  Let's try to find the trigonometric ratios for these angle "
      "measures.");
  DrawSpecialTriangle(1, kHalfSquare);
  DrawSpecialTriangle(2, kHalfEquilateral);
  ContinueScreen();

  const int row = CurrentRowRoundedUp();
  WipeWithLine(Up, row, row - 3);
  Locate(3, 1);
  ListRatios({"sin 30' = a/(2a) = 1/2", "cos 30' = (a#3)/(2a) = #3/2", "tan 30' = a/(a#3) = 1/#3"});
  ListRatios({"sin 45' = a/(a#2) = #2/2", "cos 45' = a/(a#2) = #2/2", "tan 45' = a/a = 1"});
  ListRatios({"sin 60' = (a#3)/(2a) = #3/2", "cos 60' = a/(2a) = 1/2", "tan 60' = (a#3)/a = #3"});
}

void FromRatioToAngle() {
  TeachAt(3,
          "The trigonometric ratios of all angle measures can usually be found in trigonometry "
          "tables.  Another way to find trigonometric ratios is to use a calculator with the sin, "
          "cos and tan functions.");
  TeachNext(
      Text("If we are given the sine, cosine or tangent we can find the measure of the angle.  "
           "For example, if we were given that sin ",
           Sign::Angle, "A = 0.5, then we know that ", Sign::Angle, "A = 30", Sign::Degree, "."));
  TeachNext("We can also find the measure of an angle if we know its cosine or tangent.");
}

// Problems

bool WantsBase(const Problem& problem) { return problem.wanted == Problem::Wanted::Base; }

void StateIsoscelesProblem(const Problem& problem) {
  Locate(4, 1);
  WordWrap38(Text("The vertex angle of an isosceles triangle is ", problem.vertexAngle,
                  " degrees.  One of the equal sides is ", problem.equalSide, " ",
                  problem.unit.name, ".  ",
                  WantsBase(problem) ? "What is the length of the base"
                                     : "What is the length of the altitude to the base",
                  problem.Places() ? ", to three decimal places?" : "?"));
}

void PoseProblem(const Problem& problem, const Choices& choices) {
  StateIsoscelesProblem(problem);
  picAnswerSetParameters({.firstRow = 16,
                          .col1 = 1,
                          .col2 = 21,
                          .width = 18,
                          .height = 45,
                          .gap = 15,
                          .font = {.face = Typeface::TimesNewRoman, .size = 18},
                          .yOffset = -2});
  picAnswerShowChoices(choices);
}

// Worked examples

void DrawWhatIsGiven(const Problem& problem) {
  DrawPath({{22.5, 1}, {17, 5}, {22.5, 9}, {22.5, 1}});
  DrawPath({{17, 5}, {22.5, 5}});
  PrintAt({17.3, 6.7}, Text(Sign::Theta, " = ", problem.vertexAngle, Sign::Degree));
  PrintAt({19.2, 8}, Text(problem.equalSide, " ", problem.unit.abbreviation));
  PrintAt(WantsBase(problem) ? Cell{23.3, 5} : Cell{20, 4.15}, "x");
  ContinueScreen();
}

void SolveHalfTheTriangle(const Problem& problem) {
  const bool base = WantsBase(problem);
  const char* function = base ? "sin " : "cos ";
  PrintAt({17, 17},
          Text(function, "(1/2)", Sign::Theta, base ? " = (1/2)x/" : " = x/", problem.equalSide));
  ContinueScreen();
  PrintAt({19, 17}, Text("x = ", base ? Text(2, Sign::Dot) : "", problem.equalSide, Sign::Dot,
                         function, problem.vertexAngle / 2.0, Sign::Degree));
  ContinueScreen();

  const std::string answer = Text("x ", EqualsOrApproximately(problem.IsRounded(problem.wanted)),
                                  " ", NumToStr(problem.Length(problem.wanted), problem.Places()),
                                  " ", problem.unit.abbreviation);
  PrintAt({21, 17}, answer);
  DrawFrame({20.6, 16.5}, {21.8, 17 + Len(answer)});
  ContinueScreen();
}

void WorkExample(const Problem& problem) {
  StateIsoscelesProblem(problem);
  ContinueScreen();

  // A statement that says the answer is rounded may take a fifth row. The paragraphs below it
  // then close up by half a row, and so keep clear of the figure.
  const int row = CurrentRowRoundedUp();
  const double extraRows = row - 8;
  qvDrawHorizLineWithColor(row, 1, 40, 2, kCyan);
  Locate(row + 1, 1);
  WordWrap38("In this problem we will use sin or cos.");
  TeachNext(
      "Let's draw an isosceles triangle and label what is given.  We can then see the "
      "relationship between what we are solving for and what is given.",
      1 - extraRows / 2);
  DrawWhatIsGiven(problem);
  SolveHalfTheTriangle(problem);
}

}  // namespace

ScriptedLesson MeasuringWithTrigonometryLesson() {
  return Scripted<Problem>({.title = "Measuring With Trigonometry",
                            .concepts = {ListTheAims, ProveThePythagoreanIdentity,
                                         RatiosOfCommonAngles, FromRatioToAngle, LeadToExamples},
                            .generate = GenerateIsoscelesProblem,
                            .buildChoices = BuildIsoscelesChoices,
                            .poseProblem = PoseProblem,
                            .workExample = WorkExample,
                            // One triangle in yards or in meters.
                            .sameQuestion = [](const Problem& a, const Problem& b) {
                              return a.vertexAngle == b.vertexAngle && a.equalSide == b.equalSide &&
                                     a.wanted == b.wanted;
                            }});
}

}  // namespace trig
