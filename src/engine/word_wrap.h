#pragma once

#include <optional>
#include <string_view>

#include "engine/text_surface.h"

namespace trig {

struct WrapOptions {
  LineEnd end = LineEnd::NewLine;
  double indentCol = 1;         // where the second and later lines start
  std::optional<int> rightCol;  // in place of the surface's right margin
};

// Prints marked-up text from the cursor, breaking lines between words; a word longer than a line
// is cut. The text colour afterwards is the surface's saved colour.
void WordWrap(TextSurface& surface, std::string_view markup, const WrapOptions& options = {});

// What WordWrap would report to a transcript.
std::string ReadMarkup(const TextSurface& surface, std::string_view markup);

}  // namespace trig
