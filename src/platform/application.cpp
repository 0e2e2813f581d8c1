#include "platform/application.h"

#include <QPalette>
#include <QPixmapCache>
#include <QStyleFactory>

#include "platform/qt.h"

namespace trig {
namespace {

QPalette LightPalette() {
  const QColor face(0xE7, 0xE7, 0xE7);
  QPalette palette(face, face);
  palette.setColor(QPalette::Highlight, QColor(0x1F, 0x4F, 0xC8));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  return palette;
}

int& WithoutDesktopTheme(int& argc) {
  QApplication::setDesktopSettingsAware(false);
  // A theme named here would still be loaded, and would change what Enter does in a dialog.
  qunsetenv("QT_QPA_PLATFORMTHEME");
  return argc;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(WithoutDesktopTheme(argc), argv) {
  setApplicationName("trigcourse");
  setStyle(QStyleFactory::create("Fusion"));
  setPalette(LightPalette());
  setFont(ToQt(Font{.size = 9.75}));
  // The style would cache the buttons of every dialog anew, and never use or free them.
  QPixmapCache::setCacheLimit(0);
  // The menu and the lesson window take turns, so for a moment neither shows.
  setQuitOnLastWindowClosed(false);
  installEventFilter(&doubleClickGuard_);
  installEventFilter(&heldKeyGuard_);
}

}  // namespace trig
