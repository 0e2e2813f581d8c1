#include "figures/animation.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QImage>

#include "base/scoped_value.h"
#include "figures/lesson_canvas.h"
#include "figures/shapes.h"
#include "forms/lesson_form.h"
#include "harness/controls.h"
#include "platform/hourglass.h"

namespace trig {
namespace {

using enum Direction;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Animation : public LessonCanvasTest {
 protected:
  Animation() {
    host.onSleep = [this] { ++steps; };
  }

  // A blank window with the same two letters at each of the cells.
  static QImage Show(std::initializer_list<Cell> cells) {
    Clear();
    for (const Cell cell : cells) {
      Locate(cell.row, cell.col);
      qvPrints("Qy");
    }
    return canvas().Image().copy();
  }

  int steps = 0;
};

TEST_F(Animation, BlocksArriveExactlyAndLeaveWhatTheTrailSays) {
  const std::pair<Direction, Cell> moves[] = {
      {Up, {7, 20}}, {Down, {13, 20}}, {Left, {10, 17}}, {Right, {10, 23}}};
  for (const auto& [direction, end] : moves) {
    const QImage moved = Show({end});
    const QImage copied = Show({{10, 20}, end});
    Show({{10, 20}});
    Anim({10, 20, 2}, direction, 3);
    EXPECT_EQ(canvas().Image(), moved);
    Show({{10, 20}});
    Anim({10, 20, 2}, direction, 3, Trail::KeepSource);
    EXPECT_EQ(canvas().Image(), copied);
  }
}

TEST_F(Animation, ACopyErasesItsPath) {
  const QImage expected = Show({{10, 20}, {12, 20}});
  Show({{10, 20}, {11, 20}});
  Anim({10, 20, 2}, Down, 2, Trail::KeepSource);
  EXPECT_EQ(canvas().Image(), expected);
}

TEST_F(Animation, DistancesAreWholePixelsInSinglePrecision) {
  const std::tuple<Direction, float, int> cases[] = {
      {Down, 1.4, 35}, {Down, 1.8, 45}, {Down, 2.8, 70}, {Down, 0.5, 12},
      {Down, 0.03, 0}, {Down, -2, 0},   {Right, 1.3, 20}};
  for (const auto& [direction, distance, pixels] : cases) {
    Clear();
    steps = 0;
    qvDrawBoxFilled({5.5, 5.5}, {5.5, 5.5}, kRed);
    const Rect start = Ink();
    Anim2({5.5, 5.5}, direction, distance);
    EXPECT_EQ(steps, pixels) << distance;
    EXPECT_EQ(Ink(), start.MovedBy(direction == Down ? Point{0, pixels} : Point{pixels, 0}));
  }
}

TEST_F(Animation, ARowTakesTheTimeThatSpeedAndButtonsChoose) {
  const std::tuple<double, int, double> cases[] = {
      {0.005, 49, 0.125}, {0.005, 75, 0.25}, {0.005, 300, 0.875}, {0.002, 75, 0.1}, {0, 300, 0.05}};
  for (const auto& [unit, speed, seconds] : cases) {
    const ScopedValue delay(gAnimDelay, unit);
    const double start = host.now;
    Anim({5, 5}, Down, 1, Trail::Erase, speed);
    EXPECT_NEAR(host.now - start, seconds, 1e-6) << unit << " at " << speed;
  }
}

TEST_F(Animation, ALateStepDoesNotLengthenTheMove) {
  host.onSleep = [this] { host.now += ++steps == 3 ? 0.03 : 0; };
  const double start = host.now;
  Anim({5, 5}, Down, 1);
  EXPECT_NEAR(host.now - start, 0.25, 0.005);
}

// Even over CONTINUE, which has a pointer of its own, the hourglass shows.
TEST_F(Animation, TheWindowIsLockedMeanwhile) {
  const QWidget& button = *frmPR().cmdNavigate.at(NavigateButton::Continue);
  const auto locks = [&] {
    return std::array{gAnimBusy, !frmPR().fraAnimSpeed->isEnabled(),
                      PointerOver(button) == Qt::WaitCursor};
  };
  std::array<bool, 3> during{};
  host.onSleep = [&] { during = locks(); };
  Anim({5, 5}, Left, 1);
  EXPECT_THAT(during, testing::Each(true));
  EXPECT_THAT(locks(), testing::Each(false));
  EXPECT_EQ(PointerOver(button), Qt::PointingHandCursor);
}

TEST_F(Animation, AnAnimationInsideAWaitLeavesTheHourglassToTheWait) {
  const QWidget& answerBox = frmPR().picAnswer[0].widget();
  {
    const Hourglass waiting;
    Anim({5, 5}, Left, 1);
    EXPECT_EQ(PointerOver(answerBox), Qt::WaitCursor);
  }
  EXPECT_EQ(PointerOver(answerBox), Qt::PointingHandCursor);
}

TEST_F(Animation, BlocksLeaveOverEveryEdge) {
  for (const Direction direction : {Up, Down, Left, Right}) {
    Show({{10, 20}});
    Anim({10, 20, 2}, direction, 30);
    EXPECT_EQ(Ink(), Rect{});
  }
}

TEST_F(Animation, TwoBlocksTakeTurns) {
  const QImage expected = Show({{11, 5}, {8, 20}});
  Show({{10, 5}, {10, 20}});
  // A little higher, for their bands lie lower than those of the text.
  Anim3({9.92, 5, 2}, Down, {9.92, 20, 2}, Up, 1, Trail::Erase, kUsualSpeed, 2);
  EXPECT_EQ(canvas().Image(), expected);
  EXPECT_EQ(steps, 25 + 50);

  steps = 0;
  Anim3({10, 5}, Down, {10, 20}, Down, 1.5);
  EXPECT_EQ(steps, 2 * 38);
}

TEST_F(Animation, OnlyTheFirstMoveOfAPathLeavesACopy) {
  const QImage expected = Show({{20, 10}, {20, 15.5}});
  Show({{20, 10}});
  const double start = host.now;
  MultiAnim({20, 10, 2}, "U02r05R.5D02", Trail::KeepSource, kUsualSpeed, 1);
  EXPECT_EQ(canvas().Image(), expected);
  EXPECT_NEAR(host.now - start, (50 + 80 + 8 + 50) * 0.01 + 4, 1e-6);
}

TEST_F(Animation, WipesClearTheRowsTheyPass) {
  const QImage expected = Show({{13, 1}, {19, 39}});
  Show({{13, 1}, {14, 1}, {17, 39}, {19, 39}});
  WipeAndErase(Up, 18, 4);
  EXPECT_EQ(canvas().Image(), expected);

  Show({{13, 1}, {14, 1}, {18, 39}, {19, 39}});
  Color halfWay;
  steps = 0;
  host.onSleep = [&] { halfWay = ++steps == 50 ? At(300, 368) : halfWay; };
  WipeWithLine(Down, 14, 4);
  EXPECT_EQ(halfWay, kWhite);
  EXPECT_EQ(canvas().Image(), expected);
}

TEST_F(Animation, WrongCallsStopTheProgramBeforeAnythingMoves) {
  EXPECT_THAT(
      [] {
        Anim({2.5, 5}, Down, 1);
      },
      ThrowsMessage<ProgramStopped>(HasSubstr("A Call to SUB Anim used non-integer values")));
  EXPECT_THAT(
      [] {
        Anim3({5, 5}, Down, {5, 9}, Up, 1, Trail::Erase, kUsualSpeed, 1.5);
      },
      ThrowsMessage<ProgramStopped>(HasSubstr("Invalid parameter: dsMult")));
  EXPECT_THROW(Anim3({5, 5}, Down, {5, 9}, Right, 1), ProgramStopped);
  EXPECT_THROW(MultiAnim({5, 5}, "X02"), ProgramStopped);
  EXPECT_THROW(MultiAnim({5, 5}, "U2"), ProgramStopped);
  EXPECT_THROW(WipeAndErase(Left, 5, 1), ProgramStopped);
  EXPECT_EQ(steps, 0);
  EXPECT_FALSE(gAnimBusy);
}

}  // namespace
}  // namespace trig
