#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>

#include "platform/window/frame_position.h"

namespace tallyvane {

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 1, static_cast<uint16_t>(std::strlen(name)), name),
      nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

}  // namespace

QPoint CurrentFramePosition(const QWidget& window) {
  const QPoint recorded = window.pos();
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  const QWindow* handle = window.windowHandle();
  // Only a window that is on the screen has a frame to ask about (one that
  // is still being mapped is at 0,0 of nothing).
  if (!x11 || !handle || !x11->connection() || !handle->isExposed()) {
    return recorded;
  }
  xcb_connection_t* c = x11->connection();
  const auto id = static_cast<xcb_window_t>(handle->winId());
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id),
                                      nullptr);
  const bool viewable =
      attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
  std::free(attributes);
  if (!viewable) return recorded;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  // The client area's corner on the screen, as the server has it now.
  xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
      c, xcb_translate_coordinates(c, id, screen->root, 0, 0), nullptr);
  if (!at) return recorded;
  QPoint corner(at->dst_x, at->dst_y);
  std::free(at);
  // Less the decorations the window manager put around it.
  const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
  xcb_get_property_reply_t* prop = xcb_get_property_reply(
      c, xcb_get_property(c, 0, id, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
  if (prop && prop->format == 32 && xcb_get_property_value_length(prop) >= 16) {
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(prop));
    corner -= QPoint(static_cast<int>(v[0]), static_cast<int>(v[2]));
  } else if (!prop) {
    return recorded;
  }
  std::free(prop);
  // Logical pixels, as the settings keep them.
  const qreal ratio = handle->devicePixelRatio();
  return ratio > 0
             ? QPoint(qRound(corner.x() / ratio), qRound(corner.y() / ratio))
             : corner;
}

bool WindowSystemTellsPositions() {
  return QGuiApplication::platformName() != QLatin1String("wayland");
}

}  // namespace tallyvane
