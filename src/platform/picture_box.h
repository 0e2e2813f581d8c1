#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/canvas.h"

class QWidget;

namespace trig {

// A control that shows a canvas, and draws on it in units of its own with the settings below.
// It starts hidden and empty, measuring in pixels.
class PictureBox {
 public:
  explicit PictureBox(QWidget* parent = nullptr);
  ~PictureBox();

  Color foreColor = kBlack;
  Font font;
  int drawWidth = 1;  // pixels
  Fill fill;          // inside boxes, circles and sectors
  Position current;   // where LineTo and Print go on from

  // Puts the settings above and the scale back to what a new box has.
  void ResetDrawingState();

  // In pixels of the parent. The size is that of the canvas; a border lies outside it.
  void Move(Rect bounds);
  Rect Bounds() const;
  void SetBorder(bool shown);
  void SetVisible(bool visible);
  bool Visible() const;
  void OnClick(std::function<void()> handler);

  Color BackColor() const { return backColor_; }
  void SetBackColor(Color color);  // repaints the box
  void Cls();
  // Takes the picture's size and pixels.
  void SetPicture(const Canvas& picture);

  // Gives the box's corners these coordinates; y may grow upward, and the axes may differ.
  void Scale(Position topLeft, Position bottomRight);
  void ScaleToPixels();
  Point ToPixel(Position at) const;
  Position FromPixel(Point at) const;

  // Without a colour these draw in foreColor.
  void Line(Position from, Position to, std::optional<Color> color = {});
  void LineTo(Position to, std::optional<Color> color = {});
  void Box(Position corner, Position opposite, std::optional<Color> color = {});
  void FilledBox(Position corner, Position opposite, std::optional<Color> color = {});
  // True circles whatever the scale, with the radius in x units.
  void Circle(Position centre, double radius, std::optional<Color> color = {});
  // Counter-clockwise, in radians. A negative angle is that angle with its radius drawn too.
  void Arc(Position centre, double radius, double start, double end,
           std::optional<Color> color = {});

  // Prints in the box's font with the text's top-left corner at `current`, which ends after it.
  void Print(std::string_view text);
  void PrintAt(Position at, std::string_view text);
  // In the box's units, and never negative.
  double TextWidth(std::string_view text) const;
  double TextHeight() const;

  Canvas& canvas() { return canvas_; }
  const Canvas& canvas() const { return canvas_; }
  QWidget& widget() const;

 private:
  class Widget;
  struct Units {
    double left = 0, top = 0;
    double perPixelX = 1, perPixelY = 1;
  };

  Pen PenOf(std::optional<Color> color) const { return {color.value_or(foreColor), drawWidth}; }

  Canvas canvas_;
  std::unique_ptr<Widget> widget_;
  Color backColor_ = kWhite;
  Units units_;
};

}  // namespace trig
