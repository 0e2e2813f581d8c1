#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "base/color.h"
#include "base/geometry.h"
#include "platform/font.h"

class QImage;

namespace trig {

struct Pen {
  Color color = kBlack;
  int width = 1;
};

using Fill = std::optional<Color>;  // none: transparent

// The whole number of image pixels to a pixel that keeps text sharp on this display.
int DisplayScale();

// A persistent image, addressed in pixels. Everything is clipped to it. Only text is antialiased:
// erasing, inverting and flood fills need exact colours.
class Canvas {
 public:
  explicit Canvas(int width = 0, int height = 0, Color color = kWhite, int scale = DisplayScale());
  Canvas(Canvas&&) noexcept;
  Canvas& operator=(Canvas&&) noexcept;
  ~Canvas();

  int Width() const;
  int Height() const;
  Rect Area() const { return {0, 0, Width(), Height()}; }
  Color Pixel(Point at) const;
  const QImage& Image() const;

  // Tells what was drawn on, so that a widget can show it.
  void OnChange(std::function<void(Rect)> listener);

  // Keeps what is drawn; new room gets the colour.
  void Resize(int width, int height, Color color);

  void FillRect(Rect rect, Color color);
  // Each pixel becomes NOT (pixel XOR color).
  void InvertRect(Rect rect, Color color);
  // Paints outward from the start as far as pixels of the boundary colour.
  void FloodFill(Point start, Color boundary, Color color);

  // A level or upright line one pixel wide stops short of its end point; others have round ends.
  void DrawLine(Point from, Point to, Pen pen);
  void DrawPoint(Point at, Pen pen);
  // The pen runs along the outermost pixels of the rectangle.
  void DrawRect(Rect rect, Pen pen, Fill fill = {});
  void DrawRoundRect(Rect rect, int cornerSize, Pen pen, Fill fill = {});
  void DrawPolygon(std::span<const Point> corners, Pen pen, Fill fill = {});
  void DrawCircle(Point centre, double radius, Pen pen, Fill fill = {});
  // Counter-clockwise from start to end, in radians from the direction of 3 o'clock.
  void DrawArc(Point centre, double radius, double start, double end, Pen pen, Fill sector = {});

  void DrawText(Point topLeft, std::string_view text, const Font& font, Color color);
  // One character, centred in a cell of the given width and never reaching out of its sides.
  void DrawCharacter(Point topLeft, int cellWidth, char c, const Font& font, Color color);

  // Exact, also when the source is this canvas and the areas overlap. Pixels that would come
  // from outside the source are left alone, and so are those of the transparent colour.
  void Copy(const Canvas& source, Rect from, Point to, std::optional<Color> transparent = {});

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace trig
