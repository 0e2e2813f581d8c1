#include "forms/pictures.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <cmath>
#include <numbers>

#include "platform/qt.h"

namespace trig {
namespace {

constexpr Color kSky{0x1F, 0x5F, 0xE0};
constexpr Color kLeaf{0x12, 0x8A, 0x4E};
constexpr Color kSun{0xFF, 0xD2, 0x1F};
constexpr Color kWood{0xF2, 0xC4, 0x88};
constexpr Color kRose{0xF2, 0x6D, 0x7D};

QPen RoundPen(Color color, double width) {
  return {ToQt(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

void Shape(QPainter& painter, const QPainterPath& outline, Color fill) {
  painter.fillPath(outline, ToQt(fill));
  painter.strokePath(outline, RoundPen(kPictureInk, 2));
}

void Stroke(QPainter& painter, const QPolygonF& points, Color color, double width = 2) {
  painter.setPen(RoundPen(color, width));
  painter.drawPolyline(points);
}

void Dot(QPainter& painter, QPointF centre, Color color) {
  painter.setPen(RoundPen(color, 5));
  painter.drawPoint(centre);
}

QPainterPath Polygon(const QPolygonF& corners) {
  QPainterPath path;
  path.addPolygon(corners);
  path.closeSubpath();
  return path;
}

QPainterPath Box(const QRectF& rect, double radius = 2) {
  QPainterPath path;
  path.addRoundedRect(rect, radius, radius);
  return path;
}

void DrawBook(QPainter& painter) {
  Shape(painter, Box({1, 13, 48, 31}), kSky);
  for (const double side : {-1, 1}) {
    const auto at = [side](double fromSpine, double y) {
      return QPointF(25 + side * fromSpine, y);
    };
    QPainterPath page(at(0, 12));
    page.quadTo(at(8, 5), at(19, 8));
    page.lineTo(at(19, 37));
    page.quadTo(at(8, 34), at(0, 41));
    page.closeSubpath();
    Shape(painter, page, kWhite);
    for (const double y : {15, 22, 29}) Stroke(painter, {{at(5, y + 1.5), at(14, y)}}, kSky);
  }
}

void DrawBlackboard(QPainter& painter) {
  for (const double side : {-1, 1}) {
    Stroke(painter, {{{25 + side * 10, 38}, {25 + side * 14, 48}}}, kPictureInk, 3);
  }
  Shape(painter, Box({2, 4, 46, 33}), kLeaf);
  Stroke(painter, {{{10, 29}, {39, 29}, {39, 11}, {10, 29}}}, kWhite);
  Stroke(painter, {{{33, 29}, {33, 23}, {39, 23}}}, kWhite);
  Shape(painter, Box({1, 35, 48, 5}), kWood);
}

void DrawPencil(QPainter& painter) {
  Shape(painter, Box({4, 4, 33, 43}), kWhite);
  Stroke(painter, {{{10, 13}, {29, 13}}}, kSky);
  Stroke(painter, {{{10, 21}, {22, 21}}}, kSky);
  Stroke(painter, {{{10, 39}, {17, 39}}}, kSky);
  painter.translate(20, 39);
  painter.rotate(-50);
  Shape(painter, Box({31, -4.5, 8, 9}), kRose);
  Shape(painter, Box({10, -4.5, 22, 9}, 0), kSun);
  Shape(painter, Polygon({{{0, 0}, {10, -4.5}, {10, 4.5}}}), kWood);
}

void DrawMarkedPaper(QPainter& painter) {
  Shape(painter, Box({7, 6, 36, 42}), kWhite);
  Shape(painter, Box({17, 2, 16, 8}), kSun);
  for (const double y : {19, 29, 39}) {
    Stroke(painter, {{{13, y}, {16, y + 3}, {21, y - 3}}}, kLeaf, 2.5);
    Stroke(painter, {{{26, y}, {37, y}}}, kSky);
  }
}

void DrawCorrect(QPainter& painter) {
  const QPainterPath tail = Polygon({{{15, 36}, {12, 48}, {28, 36}}});
  Shape(painter, Box({2, 2, 46, 37}, 13).united(tail), kWhite);
  Dot(painter, {25, 10.5}, kBlue);
  Stroke(painter, {{{25, 19}, {25, 31}}}, kBlue, 5);
}

void DrawIncorrect(QPainter& painter) {
  Shape(painter, Polygon({{{25, 3}, {48, 45}, {2, 45}}}), kSun);
  Stroke(painter, {{{25, 18}, {25, 30}}}, kBlack, 5);
  Dot(painter, {25, 38}, kBlack);
}

// On the navy of the course's banners, drawn thicker than the pictures, so that it keeps its
// lines when it is shrunk to 16 pixels.
void DrawCourseIcon(QPainter& painter) {
  constexpr QPointF kCentre(24, 26);
  constexpr double kRadius = 16;
  constexpr double kAngle = 50;  // degrees
  constexpr Color kAxis{0x6F, 0x9B, 0xFF};
  painter.fillPath(Box({1, 1, 48, 48}, 9), ToQt(kPictureInk));
  Stroke(painter, {{{5, kCentre.y()}, {45, kCentre.y()}}}, kAxis, 2.5);
  Stroke(painter, {{{kCentre.x(), 5}, {kCentre.x(), 45}}}, kAxis, 2.5);
  QPainterPath sector(kCentre);
  sector.arcTo(QRectF(kCentre, kCentre).adjusted(-kRadius, -kRadius, kRadius, kRadius), 0, kAngle);
  sector.closeSubpath();
  painter.fillPath(sector, ToQt(kSun));
  painter.setPen(RoundPen(kWhite, 3.5));
  painter.drawEllipse(kCentre, kRadius, kRadius);
  const double radians = kAngle * std::numbers::pi / 180;
  const QPointF onCircle = kCentre + kRadius * QPointF(std::cos(radians), -std::sin(radians));
  Stroke(painter, {{onCircle, kCentre, kCentre + QPointF(kRadius, 0)}}, kWhite, 3.5);
  Dot(painter, onCircle, kRose);
}

class PictureView : public QWidget {
 public:
  PictureView(Picture picture, QWidget* parent) : QWidget(parent), picture_(picture) {
    setFixedSize(kPictureSide, kPictureSide);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    DrawPicture(painter, picture_, {0, 0});
  }

 private:
  Picture picture_;
};

}  // namespace

void DrawPicture(QPainter& painter, Picture picture, QPoint topLeft) {
  constexpr void (*kDrawings[])(QPainter&) = {DrawBook,        DrawBlackboard, DrawPencil,
                                              DrawMarkedPaper, DrawCorrect,    DrawIncorrect};
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(topLeft);
  kDrawings[static_cast<int>(picture)](painter);
  painter.restore();
}

QWidget* NewPictureView(Picture picture, QWidget* parent) {
  return new PictureView(picture, parent);
}

QIcon CourseIcon() {
  QIcon icon;
  for (const int side : {16, 32, 48, 64}) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / double(kPictureSide), side / double(kPictureSide));
    DrawCourseIcon(painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace trig
