#include "platform/hourglass.h"

#include <QPointer>
#include <QWidget>

namespace trig {
namespace {

QPointer<QWidget>& HourglassWindow() {
  static QPointer<QWidget> window;
  return window;
}

}  // namespace

void SetHourglassWindow(QWidget& window) { HourglassWindow() = &window; }

void ShowHourglass(bool shown) {
  if (QWidget* window = HourglassWindow()) {
    window->setCursor(shown ? Qt::WaitCursor : Qt::ArrowCursor);
  }
}

}  // namespace trig
