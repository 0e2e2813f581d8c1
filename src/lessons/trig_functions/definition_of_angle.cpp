#include <span>

#include "figures/angle_figures.h"
#include "figures/arrows.h"
#include "lessons/frame/script.h"
#include "panels/gallery_images.h"

namespace trig {
namespace {

using enum Direction;

// Carries whole rows up, over whatever stands above them.
void LiftRows(int row, int count, int distance, int speed) {
  Anim2({.row = row, .col = 0.5, .width = 41, .height = count}, Up, distance, Trail::Erase, speed);
}

void Rays() {
  TeachAt(3, R"(This lesson discusses the important concept of \cANGLE\z.)");
  TeachNext(R"(A \cRAY\z is a part of a line.  However, unlike a line, it has an endpoint.)");
  DrawRaySegment({11, 15}, {11, 25}, {.color = kYellow, .startDot = true});
  ContinueScreen();
  TeachAt(13,
          "This is a ray.  Notice it has only one endpoint and extends infinitely in one "
          "direction.  These are the two characteristics of rays.");

  WipeAndErase(Up, 17, 4, 150);
  LiftRows(11, 3, 8, 100);
  TeachAt(6, "We must now consider how to name this ray.");
  PrintAt({4, 15.1}, "P");
  TeachAt(9, "We will label the endpoint as point P.");
  DrawDot({3, 21}, kYellow);
  PrintAt({4, 21}, "Q");
  TeachAt(11, "Point Q is any other point on the ray.");

  Locate(13, 1);
  WordWraps("We can now call this structure ray ");
  qvPrintRayName("PQ", kWhite);
  qvPrint(".");
  ContinueScreen();
  TeachAt(15,
          "Notice that we listed the endpoint first, followed by some other point on the ray.  "
          "This is the notation used to name rays.");
}

void DrawAngle(int vertexRow) {
  DrawRaySegment({vertexRow, 15}, {vertexRow, 28}, {.color = kYellow});
  DrawRaySegment({vertexRow, 15}, {vertexRow + 6, 24}, {.color = kYellow});
}

// For the angle with its vertex on row 3.
void LabelAngle() {
  PrintAt({3, 14}, "A");
  DrawDot({3, 21}, kYellow);
  PrintAt({3.6, 21}, "B");
  DrawDotOnLine({3, 15}, {9, 24}, 6.5, kYellow);
  PrintAt({6.5, 18.5}, "C");
}

void SidesAndVertex() {
  Locate(3, 1);
  WordWrap38("Now that we know about rays, we can learn about angles.");
  TeachNext(R"(An \cangle\z consists of two rays which have the same endpoint.)");
  DrawAngle(9);
  ContinueScreen();

  LiftRows(9, 7, 6, kUsualSpeed);
  LabelAngle();
  TeachAt(11,
          "This is an angle.  Notice that it is made up of two rays having the same endpoint, "
          "point A.");

  Locate(15, 1);
  WordWrap38(R"(The two rays which make up the angle are called the \cSIDES\z of the angle.)");
  DrawLineArrowUp({3.3, 24}, 1.7, 2, kCyan);
  MarkupAt({4.5, 25}, R"(\cSIDE\z)");
  DrawLineArrowLeft({7.5, 22.7}, 2.3, 2, kCyan);
  MarkupAt({7.5, 26}, R"(\cSIDE\z)");
  ContinueScreen();

  Locate(18, 1);
  WordWrap38(R"(The point where the rays meet, point A, is called the \cVERTEX\z.)");
  DrawLineArrowRight({3.1, 12.5}, 2.3, 2, kCyan);
  MarkupAt({3, 4.5}, R"(\cVERTEX\z)");
  ContinueScreen();
}

std::string Angle(std::string_view name) { return Text(Sign::Angle, name); }

void ClearUnderAngle() {
  WipeAndErase(Up, 22, 10);
  Locate(12, 1);
}

void SummarizeNames() {
  Teach("To summarize: the angle shown above can be named in three different ways:");
  const std::string methods[] = {"Method 1) " + Angle("BAC") + " or " + Angle("CAB"),
                                 "Method 2) " + Angle("A"), "Method 3) " + Angle("1")};
  for (int newest = 0; newest < std::ssize(methods); ++newest) {
    Locate(15, 1);
    for (int method = 0; method <= newest; ++method) {
      SetColor(method == newest ? kCyan : kWhite);
      WordWrap(Spaces(10) + methods[method]);
    }
    ContinueScreen();
  }
}

void NamingAnAngle() {
  const auto describeMethod = [](const std::string& text) { WordWrapIndentNarrow(text, 4, 38); };

  DrawAngle(3);
  LabelAngle();
  TeachAt(12, "There are three different ways to name the angle shown above:");

  Locate(15, 1);
  describeMethod(Text("1) Use an angle symbol (", Sign::Angle,
                      "), followed first by a point on one side, then by the vertex, then by a "
                      "point on the other side."));
  TeachNext(Text(R"(Therefore, this angle could be named either \c)", Angle("BAC"), R"(\z or \c)",
                 Angle("CAB"), R"(\z.)"));

  ClearUnderAngle();
  describeMethod(Text("2) Use an angle symbol (", Sign::Angle,
                      "), followed by the vertex.  This method does not work if more than one "
                      "angle shares the same vertex."));
  TeachNext(Text(R"(Using this method this angle could be named \c)", Angle("A"), R"(\z.)"));

  ClearUnderAngle();
  describeMethod(
      "3) Label the interior of the angle with a number.  Then write the angle's name as an angle "
      "symbol followed by the number.");
  ContinueScreen();
  PrintAt({3.7, 18}, "1");
  ContinueScreen();
  TeachAt(17, Text(R"(This angle can now be called \c)", Angle("1"),
                   R"(\z.  Note that this method, unlike the second method, does work for )"
                   "cases where more than one angle shares the same vertex."));

  ClearUnderAngle();
  SummarizeNames();
}

// The picture's labels appear in this order: vertex, initial side, terminal side.
void ShowStandardPosition(int labelCount) {
  constexpr Position kLabelCorners[][2] = {
      {{5, 95}, {115, 170}}, {{125, 95}, {235, 170}}, {{160, 40}, {239, 80}}};
  PictureBox& picture = picGalleryImagePrepare(1, kStandardPositionImage, {3, 12}, Border::Shown);
  for (const auto& [corner, opposite] : std::span(kLabelCorners).subspan(labelCount)) {
    picture.FilledBox(corner, opposite, kWhite);
  }
  picGalleryImageShow(1);
}

void StandardPositionAndMeasure() {
  ShowStandardPosition(0);
  TeachAt(11, R"(The angle above is in \cSTANDARD POSITION\z.  An angle is in standard position )"
              "if the following are true:");
  int labelCount = 0;
  for (const char* condition :
       {"its vertex is at the origin",
        "its initial side lies on the positive portion of the horizontal axis",
        "its terminal side is located by either a counter-clockwise or a clockwise rotation about "
        "the origin"}) {
    SkipLines();
    WordWrapIndentNarrow(Text(Sign::Bullet, " ", condition), 3, 38);
    ShowStandardPosition(++labelCount);
    ContinueScreen();
  }

  WipeAndErase(Up, 24, 13);
  TeachAt(11,
          "The measure of an angle is determined by the amount of rotation of the terminal side "
          "about the vertex in either the positive or negative direction.");
  TeachNext(
      "Positive rotation is in the counter- clockwise direction while negative rotation is in the "
      "clockwise direction.",
      0.5);
  TeachNext(R"(A common unit of angle measurement is the \cDEGREE\z (\216\).  The measure of )"
            R"(one complete rotation is 360\216\.)",
            0.5);
}

void Outlook() {
  TeachAt(3,
          "In succeeding lessons we will learn more about degrees and also about "
          R"(\cradians\z, another unit of angle measure.)");
}

}  // namespace

void DefinitionOfAngleLesson() {
  RunLesson(
      {.title = "Definition of Angle",
       .concepts = {Rays, SidesAndVertex, NamingAnAngle, StandardPositionAndMeasure, Outlook}});
}

}  // namespace trig
