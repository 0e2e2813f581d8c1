#include "forms/widgets.h"

#include <QWidget>

#include "platform/qt.h"

namespace trig {

void SetColors(QWidget& widget, Color back, Color fore) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, ToQt(back));
  palette.setColor(QPalette::WindowText, ToQt(fore));
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

}  // namespace trig
