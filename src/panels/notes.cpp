#include "panels/notes.h"

#include <algorithm>

#include "base/text.h"
#include "engine/markup.h"
#include "forms/surfaces.h"
#include "panels/overlay.h"
#include "platform/transcript.h"

namespace trig {
namespace {

std::vector<std::string> LinesOf(std::string_view text) {
  return Split(StripChars(text, "\n"), kLineBreak);
}

}  // namespace

void lblNotesPrepare(int index, Cell at, std::string_view text, const NoteStyle& style) {
  Rect area;
  for (const std::string& line : LinesOf(text)) {
    area.width = std::max(area.width, TextWidth(line, style.font));
    area.height += TextHeight(style.font);
  }
  // A margin, because the ink of a letter may reach past the width that it takes.
  constexpr int kMargin = 2;
  PictureBox& note = picNotes(index);
  note.Move({0, 0, area.width + 2 * kMargin, area.height});
  PlacePanel(note, at);
  note.SetBackColor(style.backColor);
  note.foreColor = style.textColor;
  note.font = style.font;
  PrintLabel(note, area.MovedBy({kMargin, 0}), text, style.alignment);
}

void lblNotesShow(int index) { picNotes(index).SetVisible(true); }
void lblNotesHide(int index) { picNotes(index).SetVisible(false); }

void PrintLabel(PictureBox& box, Rect rect, std::string_view text, Alignment alignment) {
  const PrintCall call(box, [&] {
    return ShownAsUtf8(Trim(ReplaceAll(StripChars(text, "\n"), "\r", " ")), box.font);
  });
  for (const std::string& line : LinesOf(text)) {
    const int spare = rect.width - TextWidth(line, box.font);
    const int indent = alignment == Alignment::Left    ? 0
                       : alignment == Alignment::Right ? spare
                                                       : spare / 2;
    box.canvas().DrawText({rect.x + indent, rect.y}, line, box.font, box.foreColor);
    rect.y += TextHeight(box.font);
  }
}

}  // namespace trig
