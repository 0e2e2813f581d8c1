#include <utility>

#include "lessons/frame/script.h"
#include "lessons/trig_functions/defining_ratios_problem.h"
#include "panels/graph_panels.h"

namespace trig {
namespace {

using Problem = RatioProblem;
using Side = SideRole;

void PrintInWords(const RatioDefinition& definition) {
  qvPrintFraction(Word(definition.numerator), Word(definition.denominator), kCompactFraction);
}

void PrintInLetters(const RatioOfAngle& ratio) {
  qvPrintFraction(ratio.Numerator(), ratio.Denominator(), kCompactFraction);
}

// The figure

PictureBox& DrawRatioTriangle(float row) {
  PictureBox& panel = picGraph2DPrepare(1, {.row = row, .col = 10, .width = 20, .height = 5.5});
  panel.Scale({0, 9}, {20, 0});
  panel.drawWidth = 2;
  panel.Line({3, 2}, {14.5, 2});
  panel.LineTo({14.5, 8});
  panel.LineTo({3, 2});
  panel.Line({13.85, 2}, {13.85, 2.75});
  panel.Line({13.85, 2.7}, {14.5, 2.7});
  picGraph2DShow(1);
  return panel;
}

constexpr LabelStyle kLetter{.size = 10};

void LabelAngleA(PictureBox& panel) { PrintFigureLabel(panel, "A", {5.5, 3.3}, kLetter); }

void LabelLegsOfAngleA(PictureBox& panel) {
  LabelAngleA(panel);
  panel.foreColor = kRed;
  panel.font.size = 8;
  panel.PrintAt({15, 6}, "Leg opposite");
  panel.PrintAt({15, 5}, "angle A");
  panel.PrintAt({5, 1.3}, "Leg adjacent to angle A");
  panel.PrintAt({4, 6}, "Hypotenuse");
}

void LabelTriangleSides(PictureBox& panel) {
  LabelAngleA(panel);
  PrintFigureLabel(panel, "B", {13.5, 7.2}, kLetter);
  PrintFigureLabel(panel, "a", {15, 5.5}, kLetter);
  PrintFigureLabel(panel, "b", {9.3, 1.9}, kLetter);
  PrintFigureLabel(panel, "c", {8, 6.3}, kLetter);
}

// Teaching screens

void NameTheSixRatios() {
  TeachAt(3, "In this lesson we will learn about the six basic trigonometric ratios.");

  SkipLines();
  WordWrap38(
      "The table below shows the names of the six trigonometric ratios and their common "
      "abbreviations.");
  ShowHeading({10.5, 11}, "TRIGONOMETRIC RATIOS", kPaleCyan, kBlue);
  Locate(12, 1);
  for (const char* line : {"sine        (sin)", "cosine      (cos)", "tangent     (tan)",
                           "cosecant    (csc)", "secant      (sec)", "cotangent   (cot)"}) {
    qvPrint(Spaces(11) + line);
  }
  ContinueScreen();

  TeachNext("Now let's see how these six ratios are defined.", 2);
}

void OpenCommentary(std::string_view markup) {
  OpenWiperBox({.row = 20, .width = 38, .height = 5});
  Narrate(markup);
}

void DefineTheSixRatios() {
  OpenCommentary("Let's look at the right triangle in the figure above.");
  PictureBox& panel = DrawRatioTriangle(2.3);
  ContinueScreen();
  Explain("The right triangle has two legs and a hypotenuse.");

  Narrate(R"(The figure now shows angle A.  It also shows the legs that are \ropposite\z and )"
          R"(\radjacent\z to angle A.)");
  LabelLegsOfAngleA(panel);
  ContinueScreen();

  Explain("Let's define the six trigonometric ratios for angle A.");
  for (int i = 0; const RatioDefinition& definition : kRatioDefinitions) {
    Locate(9.2 + 3.8 * (i / 2), 1 + 20 * (i % 2));
    WordWraps(Text(definition.abbreviation, " A = "));
    PrintInWords(definition);
    ContinueScreen();
    ++i;
  }
}

// Two of these equations fit side by side only with blanks narrower than a cell.
void PrintTight(std::string_view text) {
  WordWraps(text);
  LocateRight(0.375);
}

void PrintTightEquals() {
  LocateRight(0.375);
  PrintTight("=");
}

void CalculateThreeRatios(char angle, float col, float frameLeft, float frameRight) {
  constexpr int kCount = 3;
  for (int i = 0; i < kCount; ++i) {
    const RatioOfAngle ratio{kRatioDefinitions[i], angle};
    Locate(9.4 + 3.8 * i, col);
    PrintTight(ratio.definition.abbreviation);
    WordWraps(Text(angle));
    PrintTightEquals();
    PrintInWords(ratio.definition);
    ContinueScreen();

    PrintTightEquals();
    PrintInLetters(ratio);
    if (i == kCount - 1) DrawFrame({8.2, frameLeft}, {18.4, frameRight});
    ContinueScreen();
  }
}

void RatiosOfBothAngles() {
  OpenCommentary(
      "The figure now shows ~a~, ~b~, and ~c~, which represent the lengths of the two legs and "
      "the hypotenuse.  It also shows angle B.");
  LabelTriangleSides(DrawRatioTriangle(2.3));
  ContinueScreen();

  Explain(
      "Let's calculate the sine, cosine, and tangent of angle A, using the values shown in the "
      "figure.");
  CalculateThreeRatios('A', 1, 0.3, 19.8);
  Explain(
      "Now let's consider angle B.  Let's calculate the sine, cosine, and tangent of angle B, "
      "using the values shown in the figure.");
  CalculateThreeRatios('B', 21.5, 21, 40);
}

void AnnounceExamples() {
  TeachAt(3,
          "Now let's look at some examples that will help us understand the trigonometric ratios.");
}

// Problems

void StateRatioProblem(const Problem& problem) {
  LabelTriangleSides(DrawRatioTriangle(4.5));
  Locate(10.5, 1);
  if (problem.wanted == Problem::Wanted::Value) {
    WordWrap38("In the figure above, what is the value of the following trigonometric ratio:");
    SkipLines();
    qvPrint(Spaces(16) + problem.ratio.Name());
  } else {
    WordWrap38("In the figure above, which trigonometric ratio has the following value:");
    SkipLines(0.5);
    qvPrints(Spaces(19));
    PrintInLetters(problem.ratio);
  }
}

void PoseProblem(const Problem& problem, const Choices& choices) {
  StateRatioProblem(problem);
  picAnswerSetParameters({.firstRow = 18.5,
                          .col1 = 2,
                          .col2 = 22,
                          .width = 18,
                          .height = 45,
                          .gap = 12,
                          .yOffset = -5});
  picAnswerShowChoices(choices);
}

// Worked examples

// The first leg that the sentence mentions also names the angle.
std::string FindSidesInFigure(const RatioOfAngle& ratio) {
  bool angleNamed = false;
  const auto find = [&](Side side) {
    const std::string is = Text(" is ~", ratio.Letter(side), "~");
    if (side == Side::Hypotenuse) return "the hypotenuse" + is;
    if (std::exchange(angleNamed, true)) return Text("the ", Word(side), " side", is);
    return Text(side == Side::Opposite ? "the side opposite angle " : "the side adjacent to angle ",
                ratio.angle, is);
  };
  const std::string numerator = find(ratio.definition.numerator);
  return Text("In the figure, ", numerator, " and ", find(ratio.definition.denominator), ".");
}

void FindValue(const RatioOfAngle& ratio) {
  const RatioDefinition& definition = ratio.definition;
  Narrate(Text("We have learned that the definition of ", definition.name, " is the following:"));
  wbLocate(4.2, 10);
  wbSetColor(kRed);
  wbWordWraps(Text(definition.name, " = "));
  wbqvPrintFraction(Word(definition.numerator), Word(definition.denominator), kCompactFraction);
  wbSetColor(kBlack);
  ContinueScreen();

  Locate(16, 10);
  qvPrints(ratio.Name() + " = ");
  PrintInWords(definition);
  ContinueScreen();

  Explain(FindSidesInFigure(ratio));
  qvPrints(" = ");
  PrintInLetters(ratio);
  ContinueScreen();

  Narrate("This is our final answer.");
  DrawFrame({15.1, 9.2}, {17.2, SaveCursor().col});
  ContinueScreen();
}

// What the two sides are to the ratio's angle, and so which ratio they make.
std::string PointOfView(const RatioOfAngle& ratio) {
  const Side top = ratio.definition.numerator;
  const Side bottom = ratio.definition.denominator;
  const auto leg = [&](Side side) {
    return Text("side ~", ratio.Letter(side), "~ is ~", Word(side), "~");
  };
  const std::string sides =
      top == Side::Hypotenuse || bottom == Side::Hypotenuse
          ? leg(top == Side::Hypotenuse ? bottom : top) + ".  Side ~c~ is the hypotenuse"
          : leg(top) + " and " + leg(bottom);
  const std::string so = Text(".  So ", ratio.Value(), " is ");
  return Text("the point of view of angle ", ratio.angle, ", ", sides, so, R"(\r)", Word(top), "/",
              Word(bottom), R"(\z)", so, ratio.Name(), ".");
}

void FindBothNames(const RatioOfAngle& ratio) {
  Explain("There are two possible answers to this question.");

  const RatioOfAngle ofA = ratio.SeenFrom('A');
  Narrate("From " + PointOfView(ofA));
  qvPrints(Text(" = ", ofA.Name(), " "));
  ContinueScreen();

  const RatioOfAngle ofB = ratio.SeenFrom('B');
  Narrate("On the other hand, from " + PointOfView(ofB));
  qvPrints("or " + ofB.Name());
  ContinueScreen();

  Narrate("These are the two possible answers.");
  DrawFrame({13, 19}, {15.3, 39});
  ContinueScreen();
}

void WorkExample(const Problem& problem) {
  StateRatioProblem(problem);
  ContinueScreen();

  OpenWiperBox({.row = 19, .width = 39, .height = 6});
  problem.wanted == Problem::Wanted::Value ? FindValue(problem.ratio)
                                           : FindBothNames(problem.ratio);
}

}  // namespace

ScriptedLesson DefiningTrigonometricRatiosLesson() {
  return Scripted<Problem>(
      {.title = "Defining Trigonometric Ratios",
       .concepts = {NameTheSixRatios, DefineTheSixRatios, RatiosOfBothAngles, AnnounceExamples},
       .generate = GenerateRatioProblem,
       .buildChoices = BuildRatioChoices,
       .poseProblem = PoseProblem,
       .workExample = WorkExample});
}

}  // namespace trig
