#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/text_surface.h"
#include "harness/virtual_host.h"
#include "platform/transcript.h"

namespace trig {

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << "(" << rect.x << ", " << rect.y << ") to (" << rect.x + rect.width - 1 << ", "
       << rect.y + rect.height - 1 << ")";
}

// What is printed while it exists.
struct PrintedTexts : TranscriptListener {
  PrintedTexts() { SetTranscriptListener(this); }
  ~PrintedTexts() override { SetTranscriptListener(nullptr); }
  void Printed(const PictureBox&, const std::string& text) override { entries.push_back(text); }
  void Cut(const std::string& text) override { cut.push_back(text); }

  std::vector<std::string> entries;
  std::vector<std::string> cut;
};

// The smallest rectangle around everything that is not the back colour, at any display scale.
Rect InkBounds(const PictureBox& box);
// The same around the pixels of one colour.
Rect BoundsOfColor(const PictureBox& box, Color color);

// Runs each on the cleared surface, from its first cell, and compares the pictures.
testing::AssertionResult PrintAlike(TextSurface& surface, const std::function<void()>& actual,
                                    const std::function<void()>& expected);
// The same against lines of text, which may hold exponents.
testing::AssertionResult PrintsLines(TextSurface& surface, const std::function<void()>& actual,
                                     const std::vector<std::string>& lines);

// The message with which the action ends the program; empty if it does not.
std::string StopMessage(const std::function<void()>& action);

// Starts each test on a blank screen, on the virtual clock.
class BlankScreen : public testing::Test {
 protected:
  BlankScreen();
  VirtualHost host;
};

}  // namespace trig
