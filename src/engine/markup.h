#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"

// The lesson text markup, read here for every surface:
//
//   \b \c \g \k \m \r \w \y   the colour of what follows; \z goes back to the saved colour
//   ^2^                       an exponent
//   `1`                       a subscript (in the radical routines: a radicand)
//   \129\  \ST\               a sign by its code; shorthand such as "sin θ"
//   ~                         a double quote
//   a carriage return         a line break
namespace trig {

inline constexpr char kLineBreak = '\r';

std::string ExpandTrigShorthand(std::string_view text);
std::string ExpandQuotes(std::string_view text);

struct ColorPiece {
  Color color;
  std::string text;
};
std::vector<ColorPiece> SplitColors(std::string_view text, Color saved);

enum class Script { Plain, Exponent, Subscript };

enum class Subscripts {
  None,
  BetweenMarkers,
  HighCodes,  // in an exponent, a code above 128 is the subscript of the code 128 lower
};

struct ScriptRun {
  Script script;
  std::string text;
};
// No run is empty. After an unpaired marker the rest of the text is its run.
std::vector<ScriptRun> SplitScripts(std::string_view text, Subscripts subscripts);

bool ScriptMarkersBalanced(std::string_view text);
std::string StripScriptMarkers(std::string_view text);
// Turns the blanks inside exponents and subscripts into "X", so that a run is part of one word.
std::string ProtectScriptSpaces(std::string_view text);

struct RadicalPiece {
  bool isRadicand;
  std::string text;
};
std::vector<RadicalPiece> SplitRadicals(std::string_view text);

// How markup reads in a transcript, as UTF-8: x^(2), a_(1), √(3), (a)/(b).
std::string ReadScripts(std::string_view text, Subscripts subscripts);
std::string ReadColored(std::string_view text, Subscripts subscripts);
std::string ReadRadicand(const std::string& radicand);
std::string ReadFraction(const std::string& numerator, const std::string& denominator);

}  // namespace trig
