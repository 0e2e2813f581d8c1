#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <string_view>

#include "base/color.h"
#include "base/geometry.h"
#include "base/numbers.h"
#include "platform/font.h"

// Conversions for code that speaks to Qt itself. No lesson includes this.
namespace trig {

inline QColor ToQt(Color color) { return {color.red, color.green, color.blue}; }
inline QPoint ToQt(Point point) { return {point.x, point.y}; }
inline QRect ToQt(Rect rect) { return {rect.x, rect.y, rect.width, rect.height}; }
inline QString ToQt(std::string_view latin1) {
  return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}
QFont ToQt(const Font& font);

inline constexpr double kTwipsPerPixel = 15;

inline QRect FromTwips(double left, double top, double width, double height) {
  return {Nearest(left / kTwipsPerPixel), Nearest(top / kTwipsPerPixel),
          Nearest(width / kTwipsPerPixel), Nearest(height / kTwipsPerPixel)};
}

}  // namespace trig
