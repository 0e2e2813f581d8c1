#include "lessons/frame/script.h"
#include "lessons/trig_functions/degrees_and_radians_problem.h"
#include "panels/graph_panels.h"

namespace trig {
namespace {

using enum Direction;
using Problem = ConversionProblem;

const std::string kPiRadians = Text(Sign::Pi, " radians");

// Teaching screens

void AnotherUnit() {
  TeachAt(3, R"(We have already learned that the \ydegree\z is commonly used to measure the size )"
             "of an angle.  360 degrees is equal to one complete rotation about the vertex.");
  TeachNext(R"(Now we'll discuss about another unit of angle measure called the \yRADIAN\z.)");
}

constexpr Position kCentre{0, 0};
constexpr double kRadius = 4;

PictureBox& DrawRadianCircle() {
  PictureBox& panel = picGraph2DPrepare(1, {.row = 3, .col = 6, .width = 28, .height = 7});
  panel.Scale({-16, 5}, {16, -5});
  panel.font.size = 12;
  panel.Circle(kCentre, kRadius);
  panel.fill = kBlack;
  panel.Circle(kCentre, 0.1);
  panel.fill = {};
  picGraph2DShow(1);
  return panel;
}

void DrawArcOfOneRadius(PictureBox& panel) {
  panel.drawWidth = 2;
  panel.Arc(kCentre, kRadius, 0.01, 1, kRed);
  panel.drawWidth = 1;
}

void WhatARadianIs() {
  PictureBox& panel = DrawRadianCircle();
  panel.Line(kCentre, {kRadius, 0});
  PrintFigureLabel(panel, "r", {1.8, -0.2});
  TeachAt(11, R"(To understand \cradians\z, let's begin by looking at the circle shown above.)");

  PrintFigureLabel(panel, "Radius = r", {6, -2.3});
  PrintFigureLabel(panel, Text("Circumference = 2", Sign::Pi, "r"), {2.5, -3.7});
  TeachNext(R"(The circle has radius r.  And we know from geometry that its \ccircumference\z )"
            R"(is 2\249\r.)");

  PrintFigureLabel(panel, "A", {4.5, 0.5});
  TeachNext(
      "Imagine that we begin at point A on the circle.  And then we travel counter-clockwise "
      "around the full circumference and return back at point A.  We would have "
      R"(traveled a distance of 2\249\r.)");

  WipeWithLine(Up, 24, 13);
  TeachAt(11, R"(Now imagine that instead of traveling a distance of 2\249\r, we travel a )"
              "distance of r.  In other words, we travel a distance equal to the radius of the "
              "circle.");
  DrawArcOfOneRadius(panel);
  ContinueScreen();

  panel.Arc(kCentre, kRadius, -2 * gPi, -1);
  DrawArcOfOneRadius(panel);
  panel.font = {.face = Typeface::Symbol, .size = 14};
  panel.PrintAt({1, 1.3}, "q");
  TeachNext(R"(The diagram now shows angle \129\.  It is a central angle, and the length of its )"
            "arc is exactly equal to one radius.");
  TeachNext(R"(We say that the measure of angle \129\ is \cone radian\z.  One radian is about )"
            "57 degrees.");
}

void RadiansInARevolution() {
  TeachAt(3, R"(We have just learned that a \ycentral angle\z having a \ymeasure of one radian\z )"
             R"(has an \yarc whose length is one radius\z.)");
  TeachNext(R"(It follows that a central angle having a measure of 2\249\ radians has an arc )"
            R"(whose length is 2\249\ times the radius.)");
  TeachNext(R"(Since the circumference of a circle with radius r is 2\249\ times the radius, we )"
            R"(can see that there are 2\249\ radians in one revolution of a circle.)");
  TeachNext("To summarize:");
  SkipLines(2);
  WordWrap("One revolution");
  WordWrap(R"(      of        =  360\216\  =  2\249\ radians)");
  WordWrap("   a circle");
  ContinueScreen();
}

void ShowFraction(double rowsDown, std::string_view numerator, std::string_view denominator) {
  SkipLines(rowsDown);
  qvPrints(Spaces(14));
  qvPrintFraction(numerator, denominator, kCompactFraction);
  ContinueScreen();
}

void AFractionEqualToOne() {
  Locate(2.5, 1);
  WordWrap38("We have just learned the following important fact:");
  SkipLines(0.8);
  // Printing pi brings the default colour back.
  WordWrap(Spaces(7) + R"(\c360 degrees = 2\249\\c radians)");
  ContinueScreen();
  TeachNext("We can use this fact to convert from degrees to radians, and vice versa.", 0.8);

  SkipLines(0.8);
  WordWrap38("Now consider this fraction:");
  ShowFraction(1.5, "360 degrees", "2" + kPiRadians);
  TeachNext("The value of this fraction is one, because the numerator and denominator are equal.",
            2.5);

  SkipLines(0.8);
  WordWrap38("We can simplify this fraction to the following, which is also equal to one:");
  ShowFraction(1.5, "180 degrees", kPiRadians);
}

void TheTwoConversions() {
  TeachAt(3,
          "We know that if we multiply something by one, or anything equal to one, we will not "
          "change its value.");
  SkipLines(1.2);
  WordWrap38(R"(In this lesson we will see how to \cconvert from radians to degrees\z by )"
             "multiplying by the following fraction, which is equal to one:");
  ShowFraction(1.9, "180 degrees", kPiRadians);

  SkipLines(2.7);
  WordWrap38(R"(And we will see how to \cconvert from degrees to radians\z by multiplying by )"
             "the following fraction, which is equal to one:");
  ShowFraction(1.5, kPiRadians, "180 degrees");
}

void AnnounceExamples() { TeachAt(3, "Let's look at some examples."); }

// Problems

void StateConversionProblem(const Problem& problem) {
  if (problem.wanted == Problem::Wanted::Radians) {
    PrintAt({5, 1}, "Convert the following to radians.");
    PrintAt({8, 9}, Text(problem.Degrees(), " degrees = ? radians"));
  } else {
    PrintAt({5, 1}, "Convert the following to degrees.");
    const Answer angle = PiTerm(problem.TimesPi());
    Locate(8, 9);
    qvPrintFraction(angle.text, angle.denominator);
    qvPrint(" radians = ? degrees");
  }
}

void PoseProblem(const Problem& problem, const Choices& choices) {
  StateConversionProblem(problem);
  if (problem.wanted == Problem::Wanted::Radians) {
    picAnswerSetParameters(
        {.firstRow = 14, .col1 = 3, .col2 = 23, .width = 12, .height = 90, .gap = 20});
    picAnswerChoicesLayout(choices);
    picAnswerPrintChoices(choices, {2.2, 5.5}, {.minWidth = 2});
  } else {
    picAnswerSetParameters(
        {.firstRow = 14, .col1 = 1, .col2 = 21, .width = 16, .height = 50, .gap = 27});
    picAnswerShowChoices(choices);
  }
}

// Worked examples

// Writes "· 1" from the cell on, and turns the 1 into the conversion fraction.
void MultiplyByOne(Cell at, const std::string& numerator, const std::string& denominator) {
  constexpr int kWidth = 11;
  Explain("If we multiply the expression by ~1~ we won't change its value.");
  PrintAt(at, Text(Sign::Dot, "     1"));
  ContinueScreen();

  Narrate("Let's replace ~1~ with the fraction");
  wbLocate(2, 1);
  // Printing pi brings the default colour back, so the red is asked for again after it.
  const std::string fraction = Text("~", numerator, "/", denominator, "~");
  const size_t afterPi = fraction.find(ToChar(Sign::Pi)) + 1;
  wbWordWrap(Text(R"(\r)", fraction.substr(0, afterPi), R"(\r)", fraction.substr(afterPi),
                  R"(\z, which is equal to one.)"));
  ContinueScreen();

  Bracket({at.row + 1, at.col + 1}, kWidth);
  Locate(at.row + 3, at.col + 1);
  qvPrintFraction(numerator, denominator);
  ContinueScreen();
  MoveBlock({.row = at.row + 2, .col = at.col + 1, .width = kWidth, .height = 3}, Up, 3);
  ContinueScreen();
}

// Strikes the word out where it begins in both cells, then erases it.
void CancelUnit(std::string_view unit, Cell first, Cell second) {
  Explain(Text("We can cancel the ~", unit, "~."));
  for (const Cell at : {first, second}) {
    qvDrawHorizLineWithColor(at.row + 0.1, at.col, at.col + Len(unit) - 1, 3, kCyan);
  }
  ContinueScreen();
  for (const Cell at : {first, second}) PrintAt(at, Spaces(Len(unit)));
}

// Writes a fraction under the product whose bar is on `row`, and moves it up in its place.
void RewriteProduct(int row, int width, int col, const Answer& fraction, std::string_view unit) {
  Bracket({row + 2, 17}, width);
  Locate(row + 4, col);
  qvPrintFraction(fraction.text, fraction.denominator);
  qvPrints(unit);
  ContinueScreen();
  Anim({.row = row + 3, .col = 17, .width = width, .height = 3}, Up, 4);
  ContinueScreen();
  Explain("Next, we can simplify the fraction.");
}

void BoxAnswer(Cell first, Cell last) {
  Narrate("This is our final answer.");
  DrawFrame(first, last);
  ContinueScreen();
}

void ConvertToRadians(const Problem& problem) {
  MoveBlock({.row = 8, .col = 9, .width = 11}, Down, 3, Trail::KeepSource);
  ContinueScreen();
  MultiplyByOne({11, 20}, kPiRadians, "180 degrees");

  CancelUnit("degrees", {11, 13}, {12, 25});
  Anim({.row = 11, .col = 9, .width = 3}, Up, 1);
  Anim({.row = 10, .col = 9, .width = 3}, Right, 8);
  qvDrawHorizLine(11.1, 17, 19, 3);
  PrintAt({12, 18}, "1");
  Anim({.row = 12, .col = 21, .width = 3}, Right, 4);
  ContinueScreen();

  Explain("Next, we can rewrite the fraction.");
  RewriteProduct(11, 15, 18, {Text(problem.Degrees(), Sign::Dot, Sign::Pi), "180"}, " radians");

  const Answer answer = PiTerm(problem.TimesPi());
  Bracket({13, 18}, 5);
  Locate(15, 19);
  qvPrintFraction(answer.text, answer.denominator, {.minWidth = 3});
  ContinueScreen();
  Anim({.row = 14, .col = 18, .width = 5, .height = 3}, Up, 4);
  Anim({.row = 10, .col = 19, .width = 3, .height = 3}, Right, 1);
  Anim({.row = 10, .col = 20, .width = 11, .height = 3}, Right, 3);
  ContinueScreen();

  MoveBlock({.row = 8, .col = 9, .width = 13}, Down, 3, Trail::KeepSource);
  ContinueScreen();
  BoxAnswer({9.7, 8}, {12.5, 34});
}

void ConvertToDegrees(const Problem& problem) {
  const Fraction angle = problem.TimesPi();
  const int width = std::max(Len(PiTerm(angle).text), Len(PiTerm(angle).denominator));

  MoveBlock({.row = 7, .col = 9, .width = width + 8, .height = 3}, Down, 4, Trail::KeepSource);
  ContinueScreen();
  MultiplyByOne({12, width + 17}, "180 degrees", kPiRadians);

  CancelUnit("radians", {12, width + 10}, {13, width + 21});
  Anim({.row = 11, .col = 9, .width = width, .height = 3}, Right, 8);
  Anim({.row = 13, .col = width + 19}, Right, 4);
  ContinueScreen();

  Explain(Text("Next, we can cancel ~", Sign::Pi,
               "~ in the numerator and denominator, and rewrite the fraction."));
  RewriteProduct(12, width + 12, 17,
                 {Text(angle.numerator, Sign::Dot, 180), NumToStr(angle.denominator)}, " degrees");

  const std::string answer = NumToStr(problem.Degrees());
  const int length = Len(answer);
  const double margin = (width + 3 - length) / 2.0;
  Bracket({14, 17}, width + 3);
  PrintAt({15, 17 + margin}, answer);
  ContinueScreen();
  // The number sweeps up over the whole fraction before it settles on the bar's row.
  Anim({.row = 15, .col = 17, .width = width + 3}, Up, 4);
  Anim({.row = 11, .col = 17, .width = width + 3}, Down, 1);
  Anim2({.row = 12, .col = 17 + margin, .width = length}, Right, margin);
  Anim2({.row = 12, .col = 17 + 2 * margin, .width = length + 8}, Right, length);
  ContinueScreen();

  MoveBlock({.row = 7, .col = 9, .width = width + 10, .height = 3}, Down, 4, Trail::KeepSource);
  ContinueScreen();
  BoxAnswer({10.5, 8}, {13.6, width + 28 + length});
}

void WorkExample(const Problem& problem) {
  StateConversionProblem(problem);
  ContinueScreen();

  OpenWiperBox({.row = 20, .width = 38, .height = 5});
  Explain("Let's bring the expression down so we can work with it.");
  problem.wanted == Problem::Wanted::Radians ? ConvertToRadians(problem)
                                             : ConvertToDegrees(problem);
}

}  // namespace

ScriptedLesson DegreesAndRadiansLesson() {
  return Scripted<Problem>({.title = "Degrees and Radians",
                            .concepts = {AnotherUnit, WhatARadianIs, RadiansInARevolution,
                                         AFractionEqualToOne, TheTwoConversions, AnnounceExamples},
                            .generate = GenerateConversionProblem,
                            .buildChoices = BuildConversionChoices,
                            .poseProblem = PoseProblem,
                            .workExample = WorkExample});
}

}  // namespace trig
