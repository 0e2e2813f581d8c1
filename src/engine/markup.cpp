#include "engine/markup.h"

#include <algorithm>

#include "base/fatal.h"
#include "base/text.h"

namespace trig {
namespace {

constexpr char kSubscriptMarker = ToChar(Sign::SubscriptMarker);

struct Replacement {
  std::string code;
  std::string text;
};

std::vector<Replacement> ShorthandTable() {
  std::vector<Replacement> table;
  const auto add = [&](const std::string& code, const std::string& text) {
    table.push_back({'\\' + code + '\\', text});
  };
  const auto theta = [](std::string_view text) { return ReplaceAll(text, "#", R"(\129\)"); };

  // With a T in front, each of these stands in double quotes.
  const Replacement plainOrQuoted[] = {
      {"ST", "sin #"},    {"CT", "cos #"},      {"TT", "tan #"},       {"COTT", "cot #"},
      {"SECT", "sec #"},  {"CSCT", "csc #"},    {"S2T", "sin^2^#"},    {"C2T", "cos^2^#"},
      {"T2T", "tan^2^#"}, {"COT2T", "cot^2^#"}, {"SEC2T", "sec^2^#"},  {"CSC2T", "csc^2^#"},
      {"1ST", "1/sin #"}, {"1CT", "1/cos #"},   {"1S2T", "1/sin^2^#"}, {"1C2T", "1/cos^2^#"}};
  for (const auto& [code, text] : plainOrQuoted) {
    add(code, theta(text));
    add('T' + code, '~' + theta(text) + '~');
  }
  const Replacement quoted[] = {
      {"TSTOCT", "sin #/cos #"},       {"TS2TOC2T", "sin^2^#/cos^2^#"},   {"TCTOST", "cos #/sin #"},
      {"TC2TOS2T", "cos^2^#/sin^2^#"}, {"TS2TPC2T", "sin^2^# + cos^2^#"}, {"T1MS2T", "1-sin^2^#"},
      {"T1MC2T", "1-cos^2^#"}};
  for (const auto& [code, text] : quoted) add(code, '~' + theta(text) + '~');

  table.push_back({"~", "\""});
  table.push_back({"`", {kSubscriptMarker}});
  for (const Sign sign :
       {Sign::Dot, Sign::SubscriptMarker, Sign::Theta, Sign::Degree, Sign::Pi, Sign::Cross}) {
    add(NumToStr(static_cast<int>(sign)), Text(sign));
  }
  return table;
}

Color ColorOf(char letter, Color saved) {
  const Color colors[] = {kBlue, kCyan, kGreen, kBlack, kMagenta, kRed, kWhite, kYellow, saved};
  const size_t index = std::string_view("BCGKMRWYZ").find(ToUpper({&letter, 1}));
  Require(index != std::string_view::npos, "unknown colour code");
  return colors[index];
}

Script Toggled(Script current, Script marked) { return current == marked ? Script::Plain : marked; }

}  // namespace

std::string ExpandTrigShorthand(std::string_view text) {
  static const std::vector<Replacement> kTable = ShorthandTable();
  std::string result(text);
  for (const auto& [code, replacement] : kTable) {
    if (result.find(code) != std::string::npos) result = ReplaceAll(result, code, replacement);
  }
  return result;
}

std::string ExpandQuotes(std::string_view text) { return ReplaceAll(text, "~", "\""); }

std::vector<ColorPiece> SplitColors(std::string_view text, Color saved) {
  std::vector<ColorPiece> pieces = {{saved, ""}};
  if (text.size() >= 2 && text.front() == '\\') {
    pieces.front().color = ColorOf(text[1], saved);
    text.remove_prefix(2);
  }
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      pieces.back().text += text[i];
    } else if (++i + 1 < text.size()) {  // a code that ends the text has nothing to colour
      pieces.push_back({ColorOf(text[i], saved), ""});
    }
  }
  return pieces;
}

std::vector<ScriptRun> SplitScripts(std::string_view text, Subscripts subscripts) {
  std::vector<ScriptRun> runs;
  const auto append = [&](Script script, char c) {
    if (runs.empty() || runs.back().script != script) runs.push_back({script, ""});
    runs.back().text += c;
  };
  Script script = Script::Plain;
  for (const char c : text) {
    if (c == '^') {
      script = Toggled(script, Script::Exponent);
    } else if (c == kSubscriptMarker && subscripts == Subscripts::BetweenMarkers) {
      script = Toggled(script, Script::Subscript);
    } else if (script == Script::Exponent && subscripts == Subscripts::HighCodes &&
               CharCode(c) > 128) {
      append(Script::Subscript, static_cast<char>(CharCode(c) - 128));
    } else {
      append(script, c);
    }
  }
  return runs;
}

bool ScriptMarkersBalanced(std::string_view text) {
  char open = '\0';
  for (const char c : text) {
    if (c != '^' && c != kSubscriptMarker) continue;
    if (open && open != c) return false;
    open = open ? '\0' : c;
  }
  return !open;
}

std::string StripScriptMarkers(std::string_view text) {
  return StripChars(text, Text('^', kSubscriptMarker));
}

std::string ProtectScriptSpaces(std::string_view text) {
  std::string result(text);
  bool inExponent = false;
  bool inSubscript = false;
  for (char& c : result) {
    inExponent ^= c == '^';
    inSubscript ^= c == kSubscriptMarker;
    if (c == ' ' && (inExponent || inSubscript)) c = 'X';
  }
  return result;
}

std::vector<RadicalPiece> SplitRadicals(std::string_view text) {
  Require(CountChar(text, '`') % 2 == 0, "a radicand is not closed");
  std::vector<RadicalPiece> pieces;
  bool isRadicand = false;
  for (const std::string& piece : Split(text, '`')) {
    if (!piece.empty()) pieces.push_back({isRadicand, piece});
    isRadicand = !isRadicand;
  }
  return pieces;
}

std::string ReadScripts(std::string_view text, Subscripts subscripts) {
  std::string result;
  for (const auto& [script, characters] : SplitScripts(text, subscripts)) {
    const std::string shown = SignsToUtf8(characters);
    // A minus raised on its own is the sign of a number, not an exponent.
    if (script == Script::Plain || shown == "-") {
      result += shown;
    } else {
      result += (script == Script::Exponent ? "^(" : "_(") + shown + ")";
    }
  }
  return result;
}

std::string ReadColored(std::string_view text, Subscripts subscripts) {
  std::string result;
  for (const ColorPiece& piece : SplitColors(text, kBlack)) {
    result += ReadScripts(piece.text, subscripts);
  }
  std::ranges::replace(result, kLineBreak, '\n');
  return result;
}

std::string ReadRadicand(const std::string& radicand) { return "√(" + radicand + ")"; }

std::string ReadFraction(const std::string& numerator, const std::string& denominator) {
  return "(" + numerator + ")/(" + denominator + ")";
}

}  // namespace trig
