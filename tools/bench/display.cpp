#include "bench/display.h"

#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QThread>

#include <memory>
#include <stdexcept>

namespace trig {
namespace {

template <typename Reply>
auto Owned(Reply* reply) {
  return std::unique_ptr<Reply, decltype(&std::free)>(reply, std::free);
}

void PollUntil(const auto& done) {
  for (const QDeadlineTimer deadline(20'000); !done(); QThread::usleep(200)) {
    if (deadline.hasExpired()) throw std::runtime_error("no window was shown");
  }
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
  server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
  if (!server_.waitForReadyRead()) throw std::runtime_error("cannot start Xvfb");
  qputenv("DISPLAY", ":" + server_.readLine().trimmed());
  qputenv("QT_QPA_PLATFORM", "xcb");

  connection_ = xcb_connect(nullptr, nullptr);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &events);
  xcb_flush(connection_);
}

VirtualDisplay::~VirtualDisplay() {
  xcb_disconnect(connection_);
  server_.terminate();
  server_.waitForFinished();
}

QSize VirtualDisplay::WaitForWindow() {
  PollUntil([this] {
    while (const auto event = Owned(xcb_poll_for_event(connection_))) {
      if (event->response_type != XCB_MAP_NOTIFY) continue;
      window_ = reinterpret_cast<xcb_map_notify_event_t*>(event.get())->window;
      return true;
    }
    return false;
  });
  // Until it is painted, a window shows the black of the display behind it.
  PollUntil([this] {
    const auto corner = Owned(xcb_get_image_reply(
        connection_, xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, 2, 2, 1, 1, ~0),
        nullptr));
    return corner && *xcb_get_image_data(corner.get()) != 0;
  });
  const auto geometry =
      Owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window_), nullptr));
  return {geometry->width, geometry->height};
}

void VirtualDisplay::Press(const QString& key) {
  QProcess::execute("xdotool",
                    {"windowfocus", QString::number(window_), "sleep", "0.25", "key", key});
}

}  // namespace trig
