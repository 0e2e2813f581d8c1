#include "base/signs.h"

#include <map>

#include "base/text.h"

namespace trig {
namespace {

// The character that a raised sign stands for, or 0.
char Lowered(Sign sign) {
  if (sign >= Sign::Raised0 && sign <= Sign::Raised9) {
    return static_cast<char>('0' + ToChar(sign) - ToChar(Sign::Raised0));
  }
  static const std::map<Sign, char> kOthers = {
      {Sign::RaisedM, 'm'},     {Sign::RaisedN, 'n'},     {Sign::RaisedP, 'p'},
      {Sign::RaisedPoint, '.'}, {Sign::RaisedPlus, '+'},  {Sign::RaisedMinus, '-'},
      {Sign::RaisedOpen, '('},  {Sign::RaisedClose, ')'}, {Sign::RaisedX, 'x'}};
  const auto found = kOthers.find(sign);
  return found == kOthers.end() ? '\0' : found->second;
}

std::string CharToUtf8(char c) {
  const int code = CharCode(c);
  if (code < 0x80) return {c};
  return {static_cast<char>(0xC0 | code >> 6), static_cast<char>(0x80 | (code & 0x3F))};
}

}  // namespace

std::string ExponentCharsToCarets(std::string_view text) {
  std::string result;
  for (const char c : text) {
    const char lowered = Lowered(ToSign(c));
    result += lowered ? std::string{'^', lowered, '^'} : std::string{c};
  }
  return ReplaceAll(result, "^^", "");
}

std::string PlainToUtf8(std::string_view text) {
  std::string result;
  for (const char c : text) result += CharToUtf8(c);
  return result;
}

std::string SignsToUtf8(std::string_view text) {
  // clang-format off
  static const std::map<Sign, const char*> kUnicode = {
      {Sign::Delta, "Δ"},          {Sign::Theta, "θ"},         {Sign::RaisedMinus, "-"},
      {Sign::GreaterOrEqual, "≥"}, {Sign::LessOrEqual, "≤"},   {Sign::SquareRoot, "√"},
      {Sign::Division, "÷"},       {Sign::LeftArrow, "←"},     {Sign::RightArrow, "→"},
      {Sign::Cross, "×"},          {Sign::RaisedPlus, "+"},    {Sign::CircleWithDot, "⊙"},
      {Sign::ABar, "a\u0305"},     {Sign::BBar, "b\u0305"},    {Sign::CBar, "c\u0305"},
      {Sign::DBar, "d\u0305"},     {Sign::EBar, "e\u0305"},    {Sign::OBar, "o\u0305"},
      {Sign::Congruent, "≅"},      {Sign::Parallel, "∥"},      {Sign::Perpendicular, "⊥"},
      {Sign::Parallelogram, "▱"},  {Sign::Square, "□"},        {Sign::Trapezoid, "⏢"},
      {Sign::PBar, "p\u0305"},     {Sign::Similar, "∼"},       {Sign::PlusOrMinus, "±"},
      {Sign::Degree, "°"},         {Sign::Angle, "∠"},         {Sign::Infinity, "∞"},
      {Sign::VerticalBar, "|"},    {Sign::NotEqual, "≠"},      {Sign::Approximately, "≈"},
      {Sign::Alpha, "α"},          {Sign::Beta, "β"},          {Sign::Dot, "·"},
      {Sign::Pi, "π"},             {Sign::Bullet, "■"},        {Sign::Blank, " "}};
  // clang-format on
  std::string result;
  for (const char c : text) {
    const auto found = kUnicode.find(ToSign(c));
    result += found == kUnicode.end() ? CharToUtf8(c) : found->second;
  }
  return result;
}

}  // namespace trig
