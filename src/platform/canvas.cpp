#include "platform/canvas.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <vector>

#include "base/fatal.h"
#include "platform/qt.h"
#include "platform/transcript.h"

namespace trig {
namespace {

QRgb Rgb(Color color) { return qRgb(color.red, color.green, color.blue); }

QRect Scaled(const QRect& rect, int scale) { return {rect.topLeft() * scale, rect.size() * scale}; }

QImage NewImage(int width, int height, int scale, QImage::Format format) {
  QImage image(std::max(width, 0) * scale, std::max(height, 0) * scale, format);
  image.setDevicePixelRatio(scale);
  return image;
}

// A character, rendered once. Copying it is quicker than laying text out, and clips it to its cell.
struct Glyph {
  QImage image;
  QRect ink;  // in pixels from the cell's top-left corner
};

Glyph RenderGlyph(char c, int cellWidth, const Font& font, Color color, int scale) {
  QFont deviceFont = ToQt(font);
  deviceFont.setPixelSize(deviceFont.pixelSize() * scale);
  const QString text = QString::fromStdString(ShownAsUtf8({&c, 1}, font));
  const int advance = QFontMetrics(deviceFont).horizontalAdvance(text);
  const int room = cellWidth * scale;

  QImage image(room, (TextHeight(font) + 2) * scale, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setFont(deviceFont);
  painter.setPen(ToQt(color));
  if (advance > room && font.face != Typeface::CourierNew)
    painter.scale(static_cast<double>(room) / advance, 1);
  // The vertical bar alone is so tall that an animation would leave its tips behind.
  if (c == '|') painter.setClipRect(Scaled(QRect(0, 4, cellWidth, 24), scale));
  painter.drawText(std::max(0, (room - advance) / 2), Baseline(font) * scale, text);
  painter.end();

  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(row[x]) > 0) ink |= QRect(x / scale, y / scale, 1, 1);
    }
  }
  image.setDevicePixelRatio(scale);
  return {image, ink};
}

const Glyph& GlyphOf(char c, int cellWidth, const Font& font, Color color, int scale) {
  static std::map<std::tuple<char, Color, int, int, Font>, Glyph> cache;
  const auto [entry, isNew] = cache.try_emplace({c, color, cellWidth, scale, font});
  if (isNew) entry->second = RenderGlyph(c, cellWidth, font, color, scale);
  return entry->second;
}

}  // namespace

int DisplayScale() { return qGuiApp ? std::max(1, RoundUp(qGuiApp->devicePixelRatio())) : 1; }

struct Canvas::Impl {
  QImage image;
  int scale;
  std::function<void(Rect)> onChange;

  QRect Area() const { return {0, 0, image.width() / scale, image.height() / scale}; }
  QRgb* Row(int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); }

  void Changed(const QRect& rect) const {
    if (onChange) onChange({rect.x(), rect.y(), rect.width(), rect.height()});
  }

  // Calls change(begin, end) for each row of image pixels in the rectangle.
  void ChangeRows(Rect rect, auto change) {
    if (rect.width <= 0 || rect.height <= 0) return;
    const QRect clipped = ToQt(rect) & Area();
    const QRect device = Scaled(clipped, scale);
    for (int y = device.top(); y <= device.bottom(); ++y) {
      QRgb* begin = Row(y) + device.left();
      change(begin, begin + device.width());
    }
    Changed(clipped);
  }

  // Calls draw(painter) with whole coordinates placed so that the pen covers whole pixels.
  void Stroke(Pen pen, Fill fill, auto draw) {
    if (image.isNull()) return;
    QPainter painter(&image);
    // Qt's one-pixel pen already draws below and right of its coordinates.
    if (pen.width % 2 == 1 && pen.width * scale > 1) painter.translate(0.5, 0.5);
    painter.setPen(QPen(ToQt(pen.color), pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill ? QBrush(ToQt(*fill)) : QBrush());
    draw(painter);
    Changed(Area());
  }

  void CheckInk(const QRect& ink, std::string_view text) const {
    if (!ink.isEmpty() && !Area().contains(ink)) ReportCutText(text);
  }

  void DrawCells(Point at, int cellWidth, std::string_view text, const Font& font, Color color) {
    if (image.isNull()) return;
    QPainter painter(&image);
    QRect ink;
    for (const char c : text) {
      if (c != ' ') {
        const Glyph& glyph = GlyphOf(c, cellWidth, font, color, scale);
        painter.drawImage(ToQt(at), glyph.image);
        ink |= glyph.ink.translated(ToQt(at));
      }
      at.x += cellWidth;
    }
    Changed(ink);
    CheckInk(ink, text);
  }
};

Canvas::Canvas(int width, int height, Color color, int scale)
    : impl_(new Impl{NewImage(width, height, scale, QImage::Format_RGB32), scale}) {
  impl_->image.fill(Rgb(color));
}

Canvas::Canvas(Canvas&&) noexcept = default;
Canvas& Canvas::operator=(Canvas&&) noexcept = default;
Canvas::~Canvas() = default;

int Canvas::Width() const { return impl_->Area().width(); }
int Canvas::Height() const { return impl_->Area().height(); }
const QImage& Canvas::Image() const { return impl_->image; }
void Canvas::OnChange(std::function<void(Rect)> listener) { impl_->onChange = std::move(listener); }

Color Canvas::Pixel(Point at) const {
  Require(impl_->Area().contains(ToQt(at)), "pixel outside the canvas");
  const QRgb rgb = impl_->image.pixel(ToQt(at) * impl_->scale);
  return {static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
          static_cast<std::uint8_t>(qBlue(rgb))};
}

void Canvas::Resize(int width, int height, Color color) {
  if (width == Width() && height == Height()) return;
  Canvas resized(width, height, color, impl_->scale);
  resized.Copy(*this, Area(), {0, 0});
  impl_->image.swap(resized.impl_->image);
  impl_->Changed(impl_->Area());
}

void Canvas::FillRect(Rect rect, Color color) {
  impl_->ChangeRows(rect, [rgb = Rgb(color)](QRgb* begin, QRgb* end) {
    // Doubling what is already filled lets memcpy do the work.
    *begin = rgb;
    for (std::ptrdiff_t filled = 1; filled < end - begin; filled *= 2) {
      std::copy_n(begin, std::min(filled, end - begin - filled), begin + filled);
    }
  });
}

void Canvas::InvertRect(Rect rect, Color color) {
  const QRgb mask = ~Rgb(color);
  impl_->ChangeRows(rect, [mask](QRgb* begin, QRgb* end) {
    std::transform(begin, end, begin, [mask](QRgb pixel) { return pixel ^ mask; });
  });
}

void Canvas::FloodFill(Point start, Color boundary, Color color) {
  const QRect area = impl_->image.rect();
  std::vector<bool> reached(static_cast<size_t>(area.width()) * area.height());
  std::vector<QPoint> pending = {ToQt(start) * impl_->scale};
  while (!pending.empty()) {
    const QPoint at = pending.back();
    pending.pop_back();
    if (!area.contains(at) || reached[at.y() * area.width() + at.x()]) continue;
    reached[at.y() * area.width() + at.x()] = true;
    QRgb& pixel = impl_->Row(at.y())[at.x()];
    if (pixel == Rgb(boundary)) continue;
    pixel = Rgb(color);
    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
      pending.push_back(at + step);
    }
  }
  impl_->Changed(impl_->Area());
}

void Canvas::DrawLine(Point from, Point to, Pen pen) {
  if (from == to) {
    if (pen.width > 1) DrawPoint(from, pen);
  } else if (pen.width <= 1 && (from.x == to.x || from.y == to.y)) {
    const Point back{std::clamp(from.x - to.x, -1, 1), std::clamp(from.y - to.y, -1, 1)};
    FillRect(Rect::Spanning(from, to + back), pen.color);
  } else {
    impl_->Stroke(pen, {}, [&](QPainter& painter) { painter.drawLine(ToQt(from), ToQt(to)); });
  }
}

void Canvas::DrawPoint(Point at, Pen pen) {
  if (pen.width <= 2) {
    FillRect({at.x - pen.width / 2, at.y - pen.width / 2, pen.width, pen.width}, pen.color);
  } else {
    impl_->Stroke(pen, {}, [&](QPainter& painter) { painter.drawPoint(ToQt(at)); });
  }
}

void Canvas::DrawRect(Rect rect, Pen pen, Fill fill) {
  if (fill) FillRect(rect, *fill);
  const Rect outer{rect.x - pen.width / 2, rect.y - pen.width / 2, rect.width - 1 + pen.width,
                   rect.height - 1 + pen.width};
  const Rect top{outer.x, outer.y, outer.width, pen.width};
  const Rect left{outer.x, outer.y, pen.width, outer.height};
  for (const Rect side :
       {top, left, top.MovedBy({0, rect.height - 1}), left.MovedBy({rect.width - 1, 0})}) {
    FillRect(side, pen.color);
  }
}

void Canvas::DrawRoundRect(Rect rect, int cornerSize, Pen pen, Fill fill) {
  impl_->Stroke(pen, fill, [&](QPainter& painter) {
    painter.drawRoundedRect(QRectF(rect.x, rect.y, rect.width - 1, rect.height - 1),
                            cornerSize / 2.0, cornerSize / 2.0);
  });
}

void Canvas::DrawPolygon(std::span<const Point> corners, Pen pen, Fill fill) {
  QPolygon polygon;
  for (const Point corner : corners) polygon << ToQt(corner);
  impl_->Stroke(pen, fill, [&](QPainter& painter) { painter.drawPolygon(polygon); });
  // A thin pen may leave out the tip of a sharp corner.
  for (const Point corner : corners) DrawPoint(corner, pen);
}

void Canvas::DrawCircle(Point centre, double radius, Pen pen, Fill fill) {
  impl_->Stroke(pen, fill, [&](QPainter& painter) {
    painter.drawEllipse(ToQt(centre), Nearest(radius), Nearest(radius));
  });
}

void Canvas::DrawArc(Point centre, double radius, double start, double end, Pen pen, Fill sector) {
  constexpr double kTurn = 2 * std::numbers::pi;
  const double sweep = end - start - kTurn * std::floor((end - start) / kTurn);
  const auto sixteenths = [](double radians) { return Nearest(radians / kTurn * 360 * 16); };
  const int r = Nearest(radius);
  const QRectF circle(centre.x - r, centre.y - r, 2 * r, 2 * r);
  impl_->Stroke(pen, sector, [&](QPainter& painter) {
    if (sector) painter.drawPie(circle, sixteenths(start), sixteenths(sweep));
    painter.drawArc(circle, sixteenths(start), sixteenths(sweep));
  });
}

void Canvas::DrawText(Point topLeft, std::string_view text, const Font& font, Color color) {
  if (font.face == Typeface::CourierNew) {
    impl_->DrawCells(topLeft, TextWidth(" ", font), text, font, color);
    return;
  }
  if (impl_->image.isNull()) return;
  const QString shown = QString::fromStdString(ShownAsUtf8(text, font));
  const QPoint origin(topLeft.x, topLeft.y + Baseline(font));
  QPainter painter(&impl_->image);
  painter.setFont(ToQt(font));
  painter.setPen(ToQt(color));
  painter.drawText(origin, shown);
  impl_->Changed(impl_->Area());

  const QFontMetrics metrics = painter.fontMetrics();
  const QString inked = shown.trimmed();
  const int indent = metrics.horizontalAdvance(shown.left(shown.indexOf(inked)));
  impl_->CheckInk(metrics.tightBoundingRect(inked).translated(origin + QPoint(indent, 0)), text);
}

void Canvas::DrawCharacter(Point topLeft, int cellWidth, char c, const Font& font, Color color) {
  impl_->DrawCells(topLeft, cellWidth, {&c, 1}, font, color);
}

void Canvas::Copy(const Canvas& source, Rect from, Point to, std::optional<Color> transparent) {
  const int scale = impl_->scale;
  Require(source.impl_->scale == scale, "canvases of different scales");
  if (from.width <= 0 || from.height <= 0) return;
  const QPoint shift = ToQt(to) - ToQt(from.TopLeft());
  const QRect target = (ToQt(from) & source.impl_->Area()).translated(shift) & impl_->Area();
  if (target.isEmpty()) return;

  const QRect device = Scaled(target, scale);
  const int width = device.width();
  std::vector<QRgb> buffer;
  for (int i = 0; i < device.height(); ++i) {
    // Rows are taken against the direction of the move, so none is overwritten before it is read.
    const int y = shift.y() > 0 ? device.bottom() - i : device.top() + i;
    QRgb* out = impl_->Row(y) + device.left();
    const QRgb* in =
        reinterpret_cast<const QRgb*>(source.Image().constScanLine(y - shift.y() * scale)) +
        (device.left() - shift.x() * scale);
    if (transparent) {
      buffer.assign(in, in + width);
      for (int x = 0; x < width; ++x) {
        if (buffer[x] != Rgb(*transparent)) out[x] = buffer[x];
      }
    } else {
      std::memmove(out, in, width * sizeof(QRgb));
    }
  }
  impl_->Changed(target);
}

}  // namespace trig
