#pragma once

#include <string_view>

#include "platform/picture_box.h"

// Five notes, each just as large as its text. Carriage returns part its lines.
namespace trig {

enum class Alignment { Left, Centre, Right };

struct NoteStyle {
  Color backColor = kWhite;
  Color textColor = kBlack;
  Font font;
  Alignment alignment = Alignment::Left;
};

// The note stands one column to the right of at.col.
void lblNotesPrepare(int index, Cell at, std::string_view text, const NoteStyle& style);
void lblNotesShow(int index);
void lblNotesHide(int index);

// Prints the lines of a text one under another from the top of the rectangle.
void PrintLabel(PictureBox& box, Rect rect, std::string_view text, Alignment alignment);

}  // namespace trig
