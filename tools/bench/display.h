#pragma once

#include <QProcess>
#include <QSize>

struct xcb_connection_t;

namespace trig {

// A virtual X display of our own, which DISPLAY names from now on.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();

  // Waits until the next window has opened and been painted, and returns its size.
  QSize WaitForWindow();
  // Presses a key, named as xdotool names it, in that window.
  void Press(const QString& key);

 private:
  QProcess server_;
  xcb_connection_t* connection_;
  unsigned window_ = 0;
};

}  // namespace trig
