#include "lessons/right_triangles/triangle_steps.h"

#include "panels/graph_panels.h"

namespace trig {
namespace {

constexpr int kFigurePanel = 1;

}  // namespace

void ShowTriangleChoices(const Choices& choices) {
  picAnswerSetParameters(
      {.firstRow = 17, .col1 = 2, .col2 = 22, .width = 17, .height = 50, .gap = 20});
  picAnswerShowChoices(choices);
}

void DrawRightTriangle(Cell vertexA, Cell vertexB) {
  const auto line = [](Cell from, Cell to) { qvDrawDiagonalLineWithColor(from, to, 3, kWhite); };
  const Cell vertexC{vertexA.row, vertexB.col};
  line(vertexA, vertexC);
  line(vertexC, vertexB);
  line(vertexB, vertexA);

  const Cell mark{vertexC.row - 0.5, vertexC.col - 0.8};
  line({vertexC.row, mark.col}, mark);
  line(mark, {mark.row, vertexC.col});
}

void DrawObliqueTriangle(CellBlock block) {
  PictureBox& panel = picGraph2DPrepare(kFigurePanel, block);
  panel.Scale({-7, 5.5}, {7, -1.5});
  panel.drawWidth = 2;
  panel.font.size = 12;
  panel.Line({-5, 0}, {-1, 4});
  panel.LineTo({5, 0});
  panel.LineTo({-5, 0});

  PrintFigureLabel(panel, "A", {-6, 0.5});
  PrintFigureLabel(panel, "B", {-1.3, 5});
  PrintFigureLabel(panel, "C", {5.3, 0.5});
  PrintFigureLabel(panel, "a", {2.3, 3});
  PrintFigureLabel(panel, "b", {-0.3, -0.2});
  PrintFigureLabel(panel, "c", {-3.7, 3});
  picGraph2DShow(kFigurePanel);
}

void DrawObliqueTriangleNotToScale() {
  DrawObliqueTriangle({.row = 5, .col = 2, .width = 14, .height = 6});
  const LabelStyle warning{.color = kRed, .size = 9};
  PrintFigureLabel(picGraph2D(kFigurePanel), "Figure not", {2.5, 5.2}, warning);
  PrintFigureLabel(picGraph2D(kFigurePanel), "to scale", {2.5, 4.4}, warning);
}

void PrintGiven(int row, ObliqueSide side) {
  PrintAt({row, kGivenValueCol - 4}, Text(side.name, " = ", side.length));
}

void PrintGiven(int row, ObliqueAngle angle) {
  PrintAt({row, kGivenValueCol - 5},
          Text(Sign::Angle, angle.name, " = ", angle.degrees, Sign::Degree));
}

void AnnounceLaw(std::string_view law, Cell heading) {
  OpenWiperBox({.row = 21, .width = 38, .height = 4});
  Narrate("Let's solve this problem using the");
  wbLocate(2, 1);
  wbWordWrap(Text(R"(\r)", law, R"(\z.)"));
  ContinueScreen();

  ShowHeading(heading, law, kPaleCyan, kBlue);
}

void AnnounceSubstitution(std::string_view law) {
  Explain(Text("Let's move the given data into the equation for the ", law, "."));
}

std::string FunctionOfAngle(std::string_view function, ObliqueAngle angle) {
  return Text(function, " ", angle.degrees, Sign::Degree);
}

}  // namespace trig
