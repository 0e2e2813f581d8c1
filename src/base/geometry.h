#pragma once

#include <algorithm>
#include <cstdlib>
#include <type_traits>

namespace trig {

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;

  // From two opposite corners, both of which belong to it.
  static Rect Spanning(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x) + 1,
            std::abs(a.y - b.y) + 1};
  }
  Point TopLeft() const { return {x, y}; }
  Rect MovedBy(Point offset) const { return {x + offset.x, y + offset.y, width, height}; }
};

// A float that any number initialises, so that {.row = 7 + step, .col = 1.5} needs no casts.
class Single {
 public:
  template <typename Number>
  requires std::is_arithmetic_v<Number>
  constexpr Single(Number value) : value_(static_cast<float>(value)) {}
  constexpr operator float() const { return value_; }

 private:
  float value_;
};

// A position in a picture box's own units.
struct Position {
  Single x = 0;
  Single y = 0;
};

// A place on a surface's text grid. Fractions of a cell are allowed everywhere.
struct Cell {
  Single row = 0;
  Single col = 0;
};

// A rectangle of cells, from its upper-left cell.
struct CellBlock {
  Single row = 0;
  Single col = 0;
  Single width = 1;
  Single height = 1;
};

}  // namespace trig
