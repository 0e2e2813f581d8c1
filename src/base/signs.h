#pragma once

#include <string>
#include <string_view>

namespace trig {

// Lesson text is one byte to a character and one character to a cell. These codes are its
// mathematical signs; every other code is the Latin-1 character.
enum class PelkoCharCode : unsigned char {
  Delta = 127,
  Theta = 129,
  RaisedMinus = 130,
  GreaterOrEqual = 131,
  LessOrEqual = 132,
  SquareRoot = 133,
  Division = 134,
  LeftArrow = 135,
  RightArrow = 136,
  Cross = 141,
  Raised0 = 143,  // the digits up to Raised9 follow in order
  Raised2 = 145,
  Raised9 = 152,
  RaisedM = 153,
  RaisedN = 154,
  RaisedP = 155,
  RaisedPoint = 156,
  RaisedPlus = 157,
  CircleWithDot = 161,
  ABar = 162,
  BBar = 163,
  CBar = 164,
  DBar = 165,
  EBar = 166,
  OBar = 167,
  Congruent = 168,
  Parallel = 169,
  Perpendicular = 170,
  Parallelogram = 171,
  Square = 173,
  Trapezoid = 174,
  PBar = 176,
  Similar = 177,
  RaisedOpen = 179,
  RaisedClose = 180,
  PlusOrMinus = 191,
  Degree = 216,
  Angle = 217,
  Infinity = 218,
  VerticalBar = 219,
  RaisedX = 220,
  NotEqual = 221,
  Approximately = 226,
  Alpha = 230,
  Beta = 231,
  Dot = 248,
  Pi = 249,
  SubscriptMarker = 250,
  Bullet = 253,
  Blank = 255,  // a blank at which no line breaks
};
using Sign = PelkoCharCode;

constexpr char ToChar(Sign sign) { return static_cast<char>(sign); }
constexpr Sign ToSign(char c) { return static_cast<Sign>(c); }
constexpr int CharCode(char c) { return static_cast<unsigned char>(c); }

// Turns the raised characters into exponent markup, neighbours sharing one pair of "^".
std::string ExponentCharsToCarets(std::string_view text);

// UTF-8 for text as a font prints it, code for code.
std::string PlainToUtf8(std::string_view text);

// UTF-8 for text as the cell surfaces print it, with each drawn sign as its Unicode sign.
std::string SignsToUtf8(std::string_view text);

}  // namespace trig
