#pragma once

#include <string_view>

#include "engine/text_surface.h"

// Stacked fractions and square roots. Each starts at the cursor and leaves the cursor after it on
// the same row; a fraction's bar lies on that row.
namespace trig {

struct FractionStyle {
  Single minWidth = 0;  // columns
  Single barShift = 0;  // rows down
  Single gap = 0;       // rows by which both parts move toward the bar
};

void PrintFraction(TextSurface& surface, std::string_view numerator, std::string_view denominator,
                   const FractionStyle& style);

// The sign in the given cell, with an overline over the next `width` columns.
void PrintRadicalSign(TextSurface& surface, double row, double col, double width);

// In these two, backquotes enclose a radicand. `shift` moves each sign that many columns left.
void PrintRadicalExpression(TextSurface& surface, std::string_view text, double shift);
void PrintRadicalFraction(TextSurface& surface, std::string_view numerator,
                          std::string_view denominator, const FractionStyle& style);

// The columns that a text with exponents and radicands takes.
int RadicalExpressionWidth(std::string_view text);

}  // namespace trig
