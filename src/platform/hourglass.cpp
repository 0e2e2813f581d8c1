#include "platform/hourglass.h"

#include <QCursor>
#include <QGuiApplication>

namespace trig {

// The application's own pointer wins over every widget's, and Qt keeps a stack of them.
Hourglass::Hourglass() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

Hourglass::~Hourglass() { QGuiApplication::restoreOverrideCursor(); }

void PutAwayHourglasses() {
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

}  // namespace trig
