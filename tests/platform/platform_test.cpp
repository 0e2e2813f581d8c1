#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QWindow>

#include <csignal>
#include <thread>

#include "base/numbers.h"
#include "harness/temp_folder.h"
#include "platform/delay.h"
#include "platform/dialogs.h"
#include "platform/programs.h"
#include "support/printing.h"
#include "support/student.h"

namespace trig {
namespace {

Color Shade(int x, int y) { return {std::uint8_t(x), std::uint8_t(y), 0}; }

TEST(Canvas, ACopyOntoItselfIsExactAndClipped) {
  for (const int scale : {1, 2}) {
    for (const Point shift : {Point{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {3, -2}, {-20, 0}}) {
      Canvas canvas(6, 6, kWhite, scale);
      for (int i = 0; i < 36; ++i) canvas.FillRect({i % 6, i / 6, 1, 1}, Shade(i % 6, i / 6));
      canvas.Copy(canvas, {-2, -2, 10, 10}, Point{-2, -2} + shift);
      for (int i = 0; i < 36; ++i) {
        const Point at{i % 6, i / 6};
        const Point from{at.x - shift.x, at.y - shift.y};
        const bool inside = from.x >= 0 && from.x < 6 && from.y >= 0 && from.y < 6;
        ASSERT_EQ(canvas.Pixel(at), inside ? Shade(from.x, from.y) : Shade(at.x, at.y));
      }
    }
  }
}

TEST(Canvas, DrawingOutsideIsClipped) {
  PictureBox box;
  box.Move({0, 0, 20, 20});
  for (const Rect outside : {Rect{30, 5, 5, 5}, {5, -9, 5, 5}, {5, 5, -3, 4}, {20, 20, 1, 1}}) {
    box.canvas().FillRect(outside, kRed);
    box.canvas().InvertRect(outside, kRed);
  }
  box.canvas().FloodFill({-1, 40}, kBlack, kRed);
  EXPECT_EQ(InkBounds(box), Rect{});
  box.FilledBox({15, -5}, {40, 2});
  EXPECT_EQ(InkBounds(box), (Rect{15, 0, 5, 3}));
}

class ScaledBox : public testing::Test {
 protected:
  // 10 pixels to a unit across, 5 pixels to a unit upward.
  ScaledBox() {
    box.Move({0, 0, 200, 100});
    box.Scale({-10, 10}, {10, -10});
  }
  PictureBox box;
};

TEST_F(ScaledBox, LinesGoOnFromTheLastPointWithYUpward) {
  box.Line({0, 0}, {5, 0});
  box.LineTo({5, 4});
  EXPECT_EQ(InkBounds(box), Rect::Spanning({100, 50}, {150, 31}));
  box.SetBackColor(kYellow);
  EXPECT_EQ(BoundsOfColor(box, kYellow), box.canvas().Area());
  EXPECT_EQ(InkBounds(box), Rect{});
}

TEST_F(ScaledBox, CirclesStayRoundAndAreFilledOnlyOnRequest) {
  box.Circle({0, 0}, 3);
  EXPECT_EQ(InkBounds(box), Rect::Spanning({70, 20}, {130, 80}));
  EXPECT_EQ(box.canvas().Pixel({100, 50}), kWhite);
  box.fill = kRed;
  box.Circle({0, 0}, 3);
  EXPECT_EQ(box.canvas().Pixel({100, 50}), kRed);
}

TEST_F(ScaledBox, ANegativeAngleOfAnArcDrawsItsRadius) {
  box.Arc({0, 0}, 4, 0.1, -gPi / 2);
  EXPECT_EQ(box.canvas().Pixel({100, 30}), kBlack);
  EXPECT_EQ(box.canvas().Pixel({120, 48}), kWhite);
  const Rect ink = InkBounds(box);
  EXPECT_EQ(ink.TopLeft(), (Point{100, 10}));
  EXPECT_EQ(ink.height, 41);
}

TEST(Pacer, ALateStepDoesNotLengthenTheRun) {
  VirtualHost host;
  const double start = host.now;
  Pacer pacer;
  for (int step = 0; step < 10; ++step) {
    if (step == 2) host.now += 0.035;
    pacer.Delay(0.01);
  }
  EXPECT_NEAR(host.now - start, 0.1, 1e-9);
}

TEST(Delay, WaitsAtLeastItsShortestStepAndHoldsTheLockMeanwhile) {
  VirtualHost host;
  bool lockedMeanwhile = false;
  host.onSleep = [&] { lockedMeanwhile = gDelayBusy; };
  for (const auto& [asked, waited] : {std::pair(0.0, 0.002), {0.001, 0.002}, {0.5, 0.5}}) {
    const double start = host.now;
    Delay(asked);
    EXPECT_NEAR(host.now - start, waited, 1e-9) << asked;
  }
  EXPECT_TRUE(lockedMeanwhile);
  EXPECT_FALSE(gDelayBusy);
}

TEST(GetLetterChoice, AsksAgainUntilTheLetterIsInRange) {
  Student student;
  student.Sees("Enter a letter from A to D").Clicks("Cancel");
  for (const char* answer : {"E", "", "1", "d"}) {
    student.Then([answer] {
      dynamic_cast<QInputDialog&>(FrontWindow()).setTextValue(answer);
      Click("OK");
    });
  }
  EXPECT_EQ(GetLetterChoice(4), 4);
}

TEST(RunModal, KeepsADialogAndTheWindowUnderItNeitherMinimisedNorMaximised) {
  QWidget window;
  window.show();
  QDialog dialog(nullptr, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  Student student;
  student.Then([&] {
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint);
    // As a window manager may do, taking the window under a dialog along.
    for (const Qt::WindowState state :
         {Qt::WindowMinimized, Qt::WindowMaximized, Qt::WindowFullScreen}) {
      window.setWindowState(state);
      dialog.windowHandle()->setWindowState(state);
      for (int round = 0; round < 3; ++round) QApplication::processEvents();
      EXPECT_EQ(dialog.windowState(), Qt::WindowNoState) << state;
      EXPECT_FALSE(window.isMinimized()) << state;
      window.setWindowState(Qt::WindowNoState);
    }
    dialog.reject();
  });
  RunModal(dialog);
}

// The limit on the size of a file is this program's to report, in its own words. What it starts
// is ended by the signal, as usual.
TEST(StartProgram, GivesTheProgramTheFileSizeSignalAtItsDefault) {
  const TempFolder folder;
  folder.Write("launcher", "#!/bin/sh\nsed -n 's/^SigIgn:\\t//p' /proc/$$/status > ignored.tmp\n"
                           "mv ignored.tmp ignored\n");
  permissions(folder.path / "launcher", std::filesystem::perms::owner_all);
  IgnoreFileSizeSignal();
  ASSERT_TRUE(StartProgram(folder.path / "launcher"));
  std::signal(SIGXFSZ, SIG_DFL);

  std::string ignored;
  for (int patience = 3000; (ignored = folder.Read("ignored")).empty() && patience > 0; --patience) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_FALSE(ignored.empty());
  EXPECT_EQ(std::stoull(ignored, nullptr, 16) & (1ull << (SIGXFSZ - 1)), 0u) << ignored;
}

}  // namespace
}  // namespace trig
