#include "platform/picture_box.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <cmath>

#include "base/fatal.h"
#include "platform/qt.h"
#include "platform/transcript.h"

namespace trig {

class PictureBox::Widget : public QWidget {
 public:
  Widget(const Canvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(0, 0, 0, 0);
    hide();
  }

  void FitCanvas() { resize(canvas_.Width() + 2 * border, canvas_.Height() + 2 * border); }

  // Gathered in one rectangle: a screen is drawn with thousands of small changes.
  void Changed(Rect rect) {
    // A pixel more all round, for displays that resample the image.
    const QRect area = ToQt(rect).translated(border, border).adjusted(-1, -1, 1, 1);
    if (!isVisible() || pending_.contains(area)) return;
    pending_ |= area;
    update(pending_);
  }

  int border = 0;
  std::function<void()> onClick;

 protected:
  void paintEvent(QPaintEvent*) override {
    pending_ = {};
    QPainter painter(this);
    if (border > 0) painter.fillRect(rect(), Qt::black);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(border, border, canvas_.Image());
  }

  void showEvent(QShowEvent*) override { pending_ = {}; }

  void mousePressEvent(QMouseEvent* event) override {
    pressed_ = event->button() == Qt::LeftButton;
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    const bool clicked = std::exchange(pressed_, false) && rect().contains(event->pos());
    if (clicked && onClick) onClick();
  }

 private:
  const Canvas& canvas_;
  QRect pending_;
  bool pressed_ = false;
};

PictureBox::PictureBox(QWidget* parent) : widget_(std::make_unique<Widget>(canvas_, parent)) {
  canvas_.OnChange([this](Rect rect) { widget_->Changed(rect); });
}

PictureBox::~PictureBox() = default;

void PictureBox::ResetDrawingState() {
  foreColor = kBlack;
  font = {};
  drawWidth = 1;
  fill = {};
  current = {};
  ScaleToPixels();
}

void PictureBox::Move(Rect bounds) {
  canvas_.Resize(bounds.width, bounds.height, backColor_);
  widget_->move(bounds.x, bounds.y);
  widget_->FitCanvas();
}

Rect PictureBox::Bounds() const {
  return {widget_->x(), widget_->y(), canvas_.Width(), canvas_.Height()};
}

void PictureBox::SetBorder(bool shown) {
  widget_->border = shown ? 1 : 0;
  widget_->FitCanvas();
}

void PictureBox::SetVisible(bool visible) { widget_->setVisible(visible); }
bool PictureBox::Visible() const { return !widget_->isHidden(); }
void PictureBox::OnClick(std::function<void()> handler) { widget_->onClick = std::move(handler); }
QWidget& PictureBox::widget() const { return *widget_; }

void PictureBox::SetBackColor(Color color) {
  backColor_ = color;
  Cls();
}

void PictureBox::Cls() {
  canvas_.FillRect(canvas_.Area(), backColor_);
  current = FromPixel({0, 0});
}

void PictureBox::SetPicture(const Canvas& picture) {
  Move({widget_->x(), widget_->y(), picture.Width(), picture.Height()});
  canvas_.Copy(picture, picture.Area(), {0, 0});
}

void PictureBox::Scale(Position topLeft, Position bottomRight) {
  const double width = bottomRight.x - topLeft.x;
  const double height = bottomRight.y - topLeft.y;
  Require(width != 0 && height != 0 && canvas_.Width() > 0, "an empty scale");
  units_ = {topLeft.x, topLeft.y, width / canvas_.Width(), height / canvas_.Height()};
}

void PictureBox::ScaleToPixels() { units_ = {}; }

Point PictureBox::ToPixel(Position at) const {
  return {Nearest((at.x - units_.left) / units_.perPixelX),
          Nearest((at.y - units_.top) / units_.perPixelY)};
}

Position PictureBox::FromPixel(Point at) const {
  return {units_.left + at.x * units_.perPixelX, units_.top + at.y * units_.perPixelY};
}

void PictureBox::Line(Position from, Position to, std::optional<Color> color) {
  canvas_.DrawLine(ToPixel(from), ToPixel(to), PenOf(color));
  current = to;
}

void PictureBox::LineTo(Position to, std::optional<Color> color) { Line(current, to, color); }

void PictureBox::Box(Position corner, Position opposite, std::optional<Color> color) {
  canvas_.DrawRect(Rect::Spanning(ToPixel(corner), ToPixel(opposite)), PenOf(color), fill);
  current = opposite;
}

void PictureBox::FilledBox(Position corner, Position opposite, std::optional<Color> color) {
  canvas_.FillRect(Rect::Spanning(ToPixel(corner), ToPixel(opposite)), PenOf(color).color);
  current = opposite;
}

void PictureBox::Circle(Position centre, double radius, std::optional<Color> color) {
  canvas_.DrawCircle(ToPixel(centre), std::abs(radius / units_.perPixelX), PenOf(color), fill);
  current = centre;
}

void PictureBox::Arc(Position centre, double radius, double start, double end,
                     std::optional<Color> color) {
  const Point middle = ToPixel(centre);
  const double pixels = std::abs(radius / units_.perPixelX);
  const bool closed = start < 0 && end < 0;
  canvas_.DrawArc(middle, pixels, std::abs(start), std::abs(end), PenOf(color),
                  closed ? fill : Fill());
  for (const double angle : {start, end}) {
    if (angle >= 0) continue;
    const Point rim{Nearest(pixels * std::cos(angle)), Nearest(pixels * std::sin(angle))};
    canvas_.DrawLine(middle, middle + rim, PenOf(color));
  }
  current = centre;
}

void PictureBox::Print(std::string_view text) {
  const PrintCall call(*this, [&] { return ShownAsUtf8(text, font); });
  canvas_.DrawText(ToPixel(current), text, font, foreColor);
  current.x = current.x + trig::TextWidth(text, font) * units_.perPixelX;
}

void PictureBox::PrintAt(Position at, std::string_view text) {
  current = at;
  Print(text);
}

double PictureBox::TextWidth(std::string_view text) const {
  return trig::TextWidth(text, font) * std::abs(units_.perPixelX);
}

double PictureBox::TextHeight() const {
  return trig::TextHeight(font) * std::abs(units_.perPixelY);
}

}  // namespace trig
