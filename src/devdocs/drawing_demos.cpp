#include "devdocs/drawing_demos.h"

#include "figures/angle_figures.h"
#include "figures/arrows.h"
#include "figures/flood_fill.h"
#include "figures/graph_units.h"
#include "figures/symbols.h"
#include "lessons/frame/script.h"

namespace trig {

// One text serves as the code that is run and the code that is shown, so they cannot drift apart.
#define DEMO(name, ...)                      \
  {                                          \
#name, #__VA_ARGS__, [] { __VA_ARGS__; } \
  }

const std::vector<DrawingDemo>& DrawingDemos() {
  using enum Direction;
  static const std::vector<DrawingDemo> kDemos = {
    DEMO(Bracket, Bracket({8, 25}, 11); Bracket({11, 25}, 11, 2, Up)),
    DEMO(Bracket2, Bracket2({9, 26}, 3, 0.4, BracketSide::Left);
         Bracket2({9, 34}, 3, 0.8, BracketSide::Right, kYellow)),
    DEMO(DrawCellLine, DrawCellLine({6, 24}, {12, 36}, 3, kYellow)),
    DEMO(GraphLine, GraphLine({160, 40}, {250, 100})),
    DEMO(Paint2, qvDrawPoly({{6, 30}, {12, 24}, {12, 36}}, kWhite); Paint2({10, 30}, kRed, kWhite)),
    DEMO(qvDrawArcLabel, PrintAt({9, 29}, "ABC"); qvDrawArcLabel({9, 29}, 3)),
    DEMO(qvDrawArrow1Segment, qvDrawArrow1Segment({9, 24}, {9, 36}, kYellow, Heads::Both)),
    DEMO(qvDrawArrow2Segment,
         qvDrawArrow2Segment({6, 24}, {12, 36}, FirstSegment::Horizontal, kYellow)),
    DEMO(qvDrawArrow3Segment, qvDrawArrow3Segment({12, 24}, {6, 24}, {6, 36}, {12, 36}, kCyan)),
    DEMO(qvDrawArrowPointing, qvDrawArrowPointingRightWithColor({8, 33}, kYellow, 5);
         qvDrawArrowPointingLeftWithColor({10, 28}, kCyan)),
    DEMO(qvDrawBevelBox, qvDrawBevelBox({7, 24}, {11, 36}, kGrey)),
    DEMO(qvDrawBox, qvDrawBox({7, 24}, {11, 36}, kCyan, 3)),
    DEMO(qvDrawBoxFilled, qvDrawBoxFilled({7, 24}, {11, 36}, kRed)),
    DEMO(qvDrawBoxInverse, PrintAt({9, 25}, "turned over"); qvDrawBoxInverse({9, 32}, {9, 35})),
    DEMO(qvDrawBullet, qvDrawBullet({9, 28}, kYellow); qvDrawBullet({9, 32}, kRed, 10)),
    DEMO(qvDrawPoly, qvDrawPoly({{6, 28}, {8, 37}, {13, 33}, {11, 24}}, kYellow)),
    DEMO(qvDrawRay, qvDrawRay(RayDirection::Right, {12, 24}, {12, 36});
         qvDrawRay(RayDirection::UpRight, {12, 24}, {6, 33})),
    DEMO(qvDrawRayLabel, PrintAt({9, 29}, "PQ"); qvDrawRayLabel({9, 29}, 2)),
    DEMO(qvDrawRoundRect, qvDrawRoundRect({5, 24}, {8, 36}, 3, kYellow);
         qvDrawRoundRectFilled({10, 24}, {13, 36}, 3, kRed, kYellow)),
    DEMO(qvDrawVertLine, qvDrawVertLine(28, 6, 12, 2);
         qvDrawVertLineWithColor(32, 6, 12, 4, kCyan)),
    DEMO(qvIntegralSign, qvIntegralSign({9, 27}, 3); PrintAt({9, 29}, "x dx")),
    DEMO(qvPaint, qvDrawBox({7, 24}, {11, 36}, kWhite, 2); qvPaint({480, 190}, kGreen, kWhite)),
  };
  return kDemos;
}

#undef DEMO

}  // namespace trig
