#pragma once

#include <string>
#include <string_view>

#include "base/numbers.h"
#include "base/text.h"
#include "engine/free_font.h"
#include "engine/lesson_text.h"
#include "figures/animation.h"
#include "figures/shapes.h"
#include "flow/answer_boxes.h"
#include "lessons/frame/lesson_frame.h"
#include "lessons/lesson_table.h"
#include "panels/wiper_box.h"

// What every lesson's script includes, and the steps that they all take.
namespace trig {

inline constexpr std::string_view kOnToExamples = "Now let's look at some examples.";
inline constexpr FractionStyle kCompactFraction{.gap = 0.2};

// Anim, with a negative distance going the other way.
void MoveBlock(CellBlock block, Direction direction, float distance, Trail trail = Trail::Erase,
               int speed = kUsualSpeed);

// Places the wiper box and shows it, empty.
void OpenWiperBox(const WiperLayout& layout);
// Wipes the wiper box and prints in it.
void Narrate(std::string_view markup);
// The same as a step of its own: wipes, prints and waits.
void Explain(std::string_view markup);

// A paragraph of a teaching screen, printed at the cursor as a step of its own.
void Teach(std::string_view markup);
// The same from column 1 of a row.
void TeachAt(double row, std::string_view markup);
// The same after blank rows.
void TeachNext(std::string_view markup, double blankRows = 1);
// A last teaching screen that only leads on to the examples.
void LeadToExamples();

// The sign between a step and its value: "≈" when the value is rounded, so that it is not taken
// for exact.
inline std::string EqualsOrApproximately(bool rounded) {
  return rounded ? Text(Sign::Approximately) : "=";
}

// Plain text in a cell; the cursor goes to the next line.
void PrintAt(Cell at, std::string_view text);
// The same with markup.
void MarkupAt(Cell at, std::string_view markup);

// The cyan frame around a formula or a final answer. The dialog that ends an example keeps it in
// view.
void DrawFrame(Cell first, Cell last);

// A small label over a table or a formula. A screen has one at most. The text stands `textDrop`
// pixels lower in its box than the box's margin alone would put it.
void ShowHeading(Cell at, std::string_view title, Color back = kWhite, Color text = kBlack,
                 int textDrop = 3);

}  // namespace trig
