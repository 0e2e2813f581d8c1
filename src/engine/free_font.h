#pragma once

#include <optional>
#include <string_view>

#include "engine/surfaces.h"

// Text in any font, measured in pixels instead of cells.
namespace trig {

struct HeadingStyle {
  Font font{.face = Typeface::TimesNewRoman, .size = 18, .bold = true};
  Color frontColor = kBlack;
  Color shadowColor = kBlack;
  int shadowThickness = 0;  // 0 to 3 pixels, above and to the right
};

// As a column: centre the text.
inline constexpr int kCentred = -1;

// One line, with exponents. The front text lies shadowThickness pixels left of and below `at`.
void PrintShadowedText(PictureBox& box, Point at, std::string_view text, const HeadingStyle& style);

enum class RestoreFont { Default, OfTarget };

void PrintNiceHeading(TextTargetIndex target, std::string_view text, Cell at,
                      const HeadingStyle& style, RestoreFont restore = RestoreFont::Default);

// Word wrap in the lesson window, from its cursor, between two pixel margins; with colour codes,
// exponents and line breaks. It must be set up on each screen that uses it.
void NonPelkoWordWrapSetup(const Font& font, int left, int right, int lineGap);
void NonPelkoWordWrapReset();
void NonPelkoWordWrap(std::string_view markup);
void NonPelkoWordWraps(std::string_view markup);

// Ends the text at the right edge of the cell, and prints the suffix after it.
void qvPrintInFont(std::string_view text, Cell end, int yOffset, Color color, const Font& font,
                   std::string_view suffix = "");

struct LabelStyle {
  std::optional<Color> color;
  std::optional<double> size;
};

// A label in the box's own units and font, with delta, theta, root, degree, angle, pi and raised
// digits drawn to match. Returns where it ends.
Position PrintFigureLabel(PictureBox& box, std::string_view text, Position at,
                          const LabelStyle& style = {});

struct PictureParagraph {
  std::optional<Position> start;  // none: the cursor of the lesson window or the wiper box
  Single leftMargin = 0;
  Single rightMargin = 0;  // from the right edge
  Single lineHeight = 0;
  Color color = kBlack;
  Font font;
};

void PictureWordWrap(PictureBox& box, std::string_view text, const PictureParagraph& paragraph);

}  // namespace trig
