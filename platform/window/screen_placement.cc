#include "platform/window/screen_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <limits>

#include "platform/window/first_exposure.h"

namespace tallyvane {

namespace {

// How long after its exposure a window manager may take to tell the size of
// the frame it put around a window.
constexpr int kFrameToldMs = 300;

// How far `frame` is from `area`, squared; 0 when they meet.
std::int64_t DistanceSquared(const QRect& frame, const QRect& area) {
  auto gap = [](std::int64_t low, std::int64_t high, std::int64_t from,
                std::int64_t to) {
    return std::max<std::int64_t>({0, from - high, low - to});
  };
  // Half-open edges: right() and bottom() are the last pixel inside.
  const std::int64_t dx =
      gap(frame.left(), frame.right(), area.left(), area.right());
  const std::int64_t dy =
      gap(frame.top(), frame.bottom(), area.top(), area.bottom());
  return dx * dx + dy * dy;
}

// The start nearest to `start` that keeps `length` inside
// [from, from + room), or `from` when it does not fit.
int Within(int start, int length, int from, int room) {
  if (length >= room) return from;
  return std::clamp(start, from, from + room - length);
}

}  // namespace

bool IsOnSomeScreen(const QRect& frame, const QList<ScreenArea>& screens) {
  return std::any_of(screens.begin(), screens.end(), [&](const ScreenArea& s) {
    return s.whole.intersects(frame);
  });
}

QRect OnNearestScreen(const QRect& frame, const QList<ScreenArea>& screens) {
  const ScreenArea* nearest = nullptr;
  std::int64_t best = std::numeric_limits<std::int64_t>::max();
  for (const ScreenArea& s : screens) {
    const std::int64_t d = DistanceSquared(frame, s.whole);
    if (d < best) {
      best = d;
      nearest = &s;
    }
  }
  if (!nearest) return frame;
  const QRect& room =
      nearest->available.isEmpty() ? nearest->whole : nearest->available;
  QRect placed = frame;
  placed.moveTo(Within(frame.x(), frame.width(), room.x(), room.width()),
                Within(frame.y(), frame.height(), room.y(), room.height()));
  return placed;
}

QList<ScreenArea> CurrentScreens() {
  QList<ScreenArea> areas;
  for (const QScreen* screen : QGuiApplication::screens()) {
    areas.append({screen->geometry(), screen->availableGeometry()});
  }
  return areas;
}

void KeepOnSomeScreen(QWidget& window) {
  const QList<ScreenArea> screens = CurrentScreens();
  if (screens.isEmpty() || IsOnSomeScreen(window.frameGeometry(), screens)) {
    return;
  }
  const QPoint corner =
      OnNearestScreen(window.frameGeometry(), screens).topLeft();
  window.move(corner);
  // Once framed, the window is bigger than it was: keep all of it in view,
  // its corner where it was put unless the frame now hangs over an edge.
  // The toolkit's record of the place may lag behind the window manager's
  // moves then; the size of the frame is what changed.
  const auto fit = [corner](QWidget* shown) {
    const QRect frame(corner, shown->frameGeometry().size());
    const QRect placed = OnNearestScreen(frame, CurrentScreens());
    if (placed != frame) shown->move(placed.topLeft());
  };
  WhenFirstExposed(&window, "KeepOnSomeScreen", [fit](QWidget* shown) {
    fit(shown);
    // Some window managers (fluxbox) tell the frame's size only a moment
    // after the window is exposed.
    if (const QWindow* handle = shown->windowHandle();
        handle && handle->frameMargins().isNull()) {
      QTimer::singleShot(kFrameToldMs, shown, [shown, fit] { fit(shown); });
    }
  });
}

void CentreOnScreen(QWidget& window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QWindow* handle = window.windowHandle();
  const QMargins own = handle ? handle->frameMargins() : QMargins();
  QMargins frame = own;
  if (frame.isNull() && handle && handle->transientParent()) {
    frame = handle->transientParent()->frameMargins();
  }
  const int frame_width = window.width() + frame.left() + frame.right();
  const int frame_height = window.height() + frame.top() + frame.bottom();
  const QRect s = screen->geometry();
  const QPoint corner(s.x() + std::max(0, s.width() / 2 - frame_width / 2),
                      s.y() + std::max(0, s.height() / 2 - frame_height / 2));
  window.move(corner +
              QPoint(frame.left() - own.left(), frame.top() - own.top()));
}

}  // namespace tallyvane
