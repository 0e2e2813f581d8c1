#include "engine/surfaces.h"

#include <vector>

#include "base/fatal.h"

namespace trig {
namespace {

using enum Script;

constexpr ScriptPlacement kLessonPlacements[] = {{Exponent, 10, -0.1, 0.05, '.'},
                                                 {Exponent, 14, -0.1, 0.05, '.'},
                                                 {Subscript, 10, 0.6, 0.05, '.'},
                                                 {Subscript, 14, 0.6, 0.05, '.'},
                                                 {Exponent, 10, 0.05, 0.05},
                                                 {Exponent, 12, -0.3},
                                                 {Exponent, 14},
                                                 {Exponent, 15, -0.1},
                                                 {Subscript, 10, 0.75, 0.05},
                                                 {Subscript, 12, 0.4},
                                                 {Subscript, 14, 0.7, 0.1},
                                                 {Subscript, 15, 0.6}};

constexpr ScriptPlacement kWiperPlacements[] = {{Exponent, 10, 0.05, 0.05},
                                                {Exponent, 12, -0.3},
                                                {Exponent, 14},
                                                {Exponent, 15, -0.1},
                                                {Subscript, 14, 0.6, 0.05}};

constexpr double kPixelDown = 1.0 / gRowHeight;
constexpr ScriptPlacement kPanelPlacements[] = {{Exponent, 10, kPixelDown, 1.0 / gColWidth},
                                                {Exponent, 12, -7 * kPixelDown},
                                                {Exponent, 14},
                                                {Exponent, 15, -3 * kPixelDown}};

constexpr ScriptPlacement kScaledPlacements[] = {{Exponent, 8, -0.05, 0.15},
                                                 {Exponent, 10, -0.1, 0.1},
                                                 {Exponent, 12, -0.3},
                                                 {Exponent, 14, -0.4}};

constexpr SurfaceTraits kLessonTraits{.origin = {gLeftOffset, gTopOffset},
                                      .firstRow = 2,
                                      .defaultColor = kWhite,
                                      .erasesCells = true,
                                      .signs = SignStyle::Lesson,
                                      .lineBreaker = LineBreaker::LookAhead,
                                      .knowsShorthand = true,
                                      .placements = kLessonPlacements,
                                      .raisedPShift = 0.2,
                                      .subscripts = Subscripts::BetweenMarkers,
                                      .markerCheck = MarkerCheck::CaretsAndSubscripts,
                                      .richFractions = true};

constexpr SurfaceTraits kWiperTraits{.origin = {gLeftOffset, gTopOffset},
                                     .defaultColor = kBlack,
                                     .erasesCells = true,
                                     .signs = SignStyle::Wiper,
                                     .lineBreaker = LineBreaker::Backward,
                                     .knowsShorthand = true,
                                     .placements = kWiperPlacements,
                                     .raisedPShift = 0.2,
                                     .subscripts = Subscripts::HighCodes,
                                     .barDrop = 0.1};

constexpr SurfaceTraits PanelTraits(SignStyle signs) {
  return {.signs = signs, .placements = kPanelPlacements, .markerCheck = MarkerCheck::Carets};
}
constexpr SurfaceTraits kAnswerTraits = PanelTraits(SignStyle::Answer);
constexpr SurfaceTraits kGraphTraits = PanelTraits(SignStyle::Graph);

constexpr SurfaceTraits TargetTraits(int left, int firstRow) {
  return {.origin = {left, 2},
          .firstRow = firstRow,
          .signs = SignStyle::Scaled,
          .lineBreaker = LineBreaker::Backward,
          .joinReserve = 1,
          .placements = kScaledPlacements};
}
constexpr SurfaceTraits kCommentBoxTraits = TargetTraits(4, 1);
constexpr SurfaceTraits kLessonTargetTraits = TargetTraits(gLeftOffset, 2);
constexpr SurfaceTraits kWiperTargetTraits = TargetTraits(gLeftOffset, 1);

class NumberedSurfaces {
 public:
  NumberedSurfaces(PictureBox& (*box)(int), const SurfaceTraits& traits) {
    for (int index = 1; index <= kOverlayCount; ++index) surfaces_.emplace_back(box(index), traits);
  }

  TextSurface& operator[](int index) {
    Require(index >= 1 && index <= kOverlayCount, "no such text surface");
    return surfaces_[index - 1];
  }

 private:
  std::vector<TextSurface> surfaces_;
};

}  // namespace

constexpr SurfaceTraits kUtilityTraits{.origin = {gLeftOffset, gTopOffset},
                                       .defaultColor = kBlack,
                                       .erasesCells = true,
                                       .signs = SignStyle::Utility,
                                       .lineBreaker = LineBreaker::Backward,
                                       .placements = kWiperPlacements,
                                       .raisedPShift = 0.2};

TextSurface& LessonText() {
  static TextSurface surface(pnlLesson(), kLessonTraits, gRightMarginCol);
  return surface;
}

TextSurface& WiperText() {
  static TextSurface surface(picWiperBox(), kWiperTraits);
  return surface;
}

TextSurface& AnswerText(int index) {
  static NumberedSurfaces surfaces(picAnswer, kAnswerTraits);
  return surfaces[index];
}

TextSurface& GraphText(int index) {
  static NumberedSurfaces surfaces(picGraph2D, kGraphTraits);
  return surfaces[index];
}

TextSurface& TargetText(TextTargetIndex index) {
  static NumberedSurfaces commentBoxes(picCommentBox, kCommentBoxTraits);
  static TextSurface lesson(pnlLesson(), kLessonTargetTraits);
  static TextSurface wiper(picWiperBox(), kWiperTargetTraits);
  return index > 0 ? commentBoxes[index] : index == kLessonTarget ? lesson : wiper;
}

}  // namespace trig
