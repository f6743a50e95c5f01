#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QMargins>
#include <QWidget>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/window/first_exposure.h"
#include "platform/window/frame_position.h"
#include "platform/window/x11_connection.h"

namespace tallyvane {

namespace {

// Decorations larger than this are no frame: a window manager that put the
// window somewhere else than asked.
constexpr int kMaxFrameSide = 128;

// The corner of the client area on the screen, in device pixels, as the
// server has it now; none for a window that is not on the screen (one that
// is still being mapped is at 0,0 of nothing).
std::optional<QPoint> ClientCorner(xcb_connection_t* c, xcb_window_t id) {
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id),
                                      nullptr);
  const bool viewable =
      attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
  std::free(attributes);
  if (!viewable) return std::nullopt;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
      c, xcb_translate_coordinates(c, id, screen->root, 0, 0), nullptr);
  if (!at) return std::nullopt;
  const QPoint corner(at->dst_x, at->dst_y);
  std::free(at);
  return corner;
}

// The decorations the window manager says it put around the window (left,
// top, right, bottom in device pixels); none where it says nothing.
std::optional<QMargins> ToldFrame(xcb_connection_t* c, xcb_window_t id) {
  xcb_get_property_reply_t* prop = xcb_get_property_reply(
      c,
      xcb_get_property(c, 0, id, X11Atom("_NET_FRAME_EXTENTS"),
                       XCB_ATOM_CARDINAL, 0, 4),
      nullptr);
  std::optional<QMargins> told;
  if (prop && prop->format == 32 && xcb_get_property_value_length(prop) >= 16) {
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(prop));
    const auto side = [](uint32_t value) {
      return static_cast<int>(std::min<uint32_t>(value, kMaxFrameSide));
    };
    told = QMargins(side(v[0]), side(v[2]), side(v[1]), side(v[3]));
  }
  std::free(prop);
  return told;
}

// Where the client area landed against where the frame was asked to be
// (device pixels), measured once at the window's first exposure: the frame's
// size where the window manager tells none (weston's Xwayland).
class Landing : public QObject {
 public:
  static constexpr char kName[] = "tallyvaneLanding";

  explicit Landing(QWidget& window) : QObject(&window) {
    setObjectName(QLatin1String(kName));
  }

  static Landing* Of(const QWidget& window) {
    return window.findChild<Landing*>(QLatin1String(kName),
                                      Qt::FindDirectChildrenOnly);
  }

  // The window is mapped right after it is shown, asked to be here.
  void Shown(const QWidget& window) { asked_ = window.pos(); }

  void Measure(const QWidget& window) {
    xcb_connection_t* c = X11Connection();
    if (!c || !asked_) return;
    const QWindow* handle = window.windowHandle();
    const std::optional<QPoint> landed =
        ClientCorner(c, static_cast<xcb_window_t>(handle->winId()));
    if (!landed) return;
    const QPoint offset = *landed - *asked_ * handle->devicePixelRatio();
    if (offset.x() >= 0 && offset.y() >= 0 && offset.x() <= kMaxFrameSide &&
        offset.y() <= kMaxFrameSide) {
      offset_ = offset;
    }
  }

  std::optional<QPoint> Offset() const { return offset_; }

 private:
  std::optional<QPoint> asked_;
  std::optional<QPoint> offset_;
};

}  // namespace

QPoint CurrentFramePosition(const QWidget& window) {
  const QPoint recorded = window.pos();
  xcb_connection_t* c = X11Connection();
  const QWindow* handle = window.windowHandle();
  if (!c || !handle || !handle->isExposed()) return recorded;
  const auto id = static_cast<xcb_window_t>(handle->winId());
  const std::optional<QPoint> client = ClientCorner(c, id);
  if (!client) return recorded;
  std::optional<QPoint> frame;
  if (const std::optional<QMargins> told = ToldFrame(c, id)) {
    frame = QPoint(told->left(), told->top());
  } else {
    const Landing* landing = Landing::Of(window);
    frame = landing ? landing->Offset() : std::nullopt;
  }
  if (!frame) return recorded;
  const QPoint corner = *client - *frame;
  // Logical pixels, as the settings keep them.
  const qreal ratio = handle->devicePixelRatio();
  return ratio > 0
             ? QPoint(qRound(corner.x() / ratio), qRound(corner.y() / ratio))
             : corner;
}

void MoveFrameTo(QWidget& window, QPoint at) {
  window.move(at);
  if (Landing::Of(window)) return;
  new Landing(window);
  WhenFirstExposed(
      &window, "tallyvaneLandingWatch",
      [](QWidget* shown) {
        if (Landing* landing = Landing::Of(*shown)) landing->Measure(*shown);
      },
      [](QWidget* shown) {
        if (Landing* landing = Landing::Of(*shown)) landing->Shown(*shown);
      });
}

void RecordFramePosition(QWidget& window) {
  window.move(CurrentFramePosition(window));
}

// The settings keep the toolkit's logical pixels here.
QPoint LogicalFromStored(QPoint at) { return at; }
QPoint StoredFromLogical(QPoint at) { return at; }

// The toolkit follows the window manager's _NET_FRAME_EXTENTS.
QSize FrameSize(const QWidget& window) { return window.frameGeometry().size(); }

// Through the native window: a widget's own move of a shown window, under
// a scale factor, can be lost on the way to the window manager (the widget
// then believes it moved). The widget follows the window manager's notice.
void MoveShownFrameTo(QWidget& window, QPoint at) {
  if (QWindow* handle = window.windowHandle()) {
    handle->setFramePosition(at);
  } else {
    window.move(at);
  }
}

bool WindowSystemTellsPositions() {
  return QGuiApplication::platformName() != QLatin1String("wayland");
}

}  // namespace tallyvane
