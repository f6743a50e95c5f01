#include <xcb/xcb.h>

#include <QByteArray>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "platform/window/frame_offers.h"
#include "platform/window/x11_connection.h"

namespace tallyvane {

namespace {

// The Motif window manager hints, which every X11 window manager reads for
// the buttons and the title-bar menu items it gives a window.
constexpr uint32_t kHintsFunctions = 1u << 0;
constexpr uint32_t kHintsDecorations = 1u << 1;
constexpr uint32_t kFunctionMove = 1u << 2;
constexpr uint32_t kFunctionMinimize = 1u << 3;
constexpr uint32_t kFunctionClose = 1u << 5;
constexpr uint32_t kDecorBorder = 1u << 1;
constexpr uint32_t kDecorTitle = 1u << 3;
constexpr uint32_t kDecorMenu = 1u << 4;
constexpr uint32_t kDecorMinimize = 1u << 5;
// flags, functions, decorations, input mode, status
using MotifHints = std::array<uint32_t, 5>;

// The toolkit's hints always allow resizing, and a resize handle; only the
// functions and decorations are replaced, its input mode is kept.
MotifHints Wanted(const MotifHints& now, FrameKind kind) {
  MotifHints hints = now;
  hints[0] |= kHintsFunctions | kHintsDecorations;
  hints[1] = kFunctionMove | kFunctionClose |
             (kind == FrameKind::kMainWindow ? kFunctionMinimize : 0);
  hints[2] = kDecorBorder | kDecorTitle | kDecorMenu |
             (kind == FrameKind::kMainWindow ? kDecorMinimize : 0);
  return hints;
}

MotifHints Current(xcb_connection_t* c, xcb_window_t id, xcb_atom_t atom) {
  MotifHints hints{};
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, id, atom, atom, 0, 5), nullptr);
  if (reply && reply->format == 32) {
    const int n = std::min<int>(xcb_get_property_value_length(reply) / 4, 5);
    std::memcpy(hints.data(), xcb_get_property_value(reply),
                static_cast<std::size_t>(n) * 4);
  }
  std::free(reply);
  return hints;
}

void Tell(xcb_connection_t* c, xcb_window_t id, FrameKind kind) {
  const xcb_atom_t atom = X11Atom("_MOTIF_WM_HINTS");
  if (atom == XCB_ATOM_NONE) return;
  const MotifHints now = Current(c, id, atom);
  const MotifHints wanted = Wanted(now, kind);
  if (wanted == now) return;  // also our own change coming back
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom, atom, 32, 5,
                      wanted.data());
  xcb_flush(c);
}

}  // namespace

void TellWindowSystemFrameOffers(QWidget& window, FrameKind kind) {
  xcb_connection_t* c = X11Connection();
  if (!c) return;  // Wayland: the compositor decides
  Tell(c, static_cast<xcb_window_t>(window.winId()), kind);
}

// New hints on a window: keep-above puts ours back at once, and each other
// time they go back on as the change is seen.
QWidget* WindowWithOffersRewritten(const QByteArray& type, void* message) {
  if (type != "xcb_generic_event_t") return nullptr;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return nullptr;
  const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
  if (notify->state != XCB_PROPERTY_NEW_VALUE ||
      notify->atom != X11Atom("_MOTIF_WM_HINTS")) {
    return nullptr;
  }
  return QWidget::find(notify->window);
}

}  // namespace tallyvane
