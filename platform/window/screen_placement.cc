#include "platform/window/screen_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <limits>
#include <utility>

#include "platform/window/first_exposure.h"
#include "platform/window/frame_position.h"

namespace tallyvane {

namespace {

// How long after its exposure a window manager may take to tell the size of
// the frame it put around a window.
constexpr int kFrameToldMs = 300;

// How long after the program moves a window the window manager's notice
// of that move may come.
constexpr int kMoveToldMs = 1000;

// The start nearest to `start` that keeps `length` inside
// [from, from + room), or `from` when it does not fit.
int Within(int start, int length, int from, int room) {
  if (length >= room) return from;
  return std::clamp(start, from, from + room - length);
}

// Notes where a window the program has just asked to move lands, as the
// program's own place (see NoteFramePlaced): at the window manager's notice
// of the move, the first after the request, or in `ms` milliseconds if
// none comes.
class PlacementSettling : public QObject {
 public:
  PlacementSettling(QWidget& window, int ms) : QObject(&window) {
    NoteFramePlaced(window);
    window.installEventFilter(this);
    QTimer::singleShot(ms, this, [this] { deleteLater(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Move && watched == parent()) {
      NoteFramePlaced(*static_cast<QWidget*>(watched));
      watched->removeEventFilter(this);
      deleteLater();
    }
    return false;
  }
};

}  // namespace

QRect WhollyOnScreen(const QRect& frame, const QList<ScreenArea>& screens) {
  // What windows may cover of each screen: a frame under a panel is partly
  // out of sight.
  const auto room_of = [](const ScreenArea& s) -> const QRect& {
    return s.available.isEmpty() ? s.whole : s.available;
  };
  QRegion off(frame);
  for (const ScreenArea& s : screens) off -= QRegion(room_of(s));
  if (screens.isEmpty() || off.isEmpty()) return frame;
  // A screen the frame fits on first, then the shortest move.
  QRect best = frame;
  std::pair<bool, std::int64_t> best_cost(
      true, std::numeric_limits<std::int64_t>::max());
  for (const ScreenArea& s : screens) {
    const QRect& room = room_of(s);
    QRect placed = frame;
    placed.moveTo(Within(frame.x(), frame.width(), room.x(), room.width()),
                  Within(frame.y(), frame.height(), room.y(), room.height()));
    const std::int64_t dx = placed.x() - frame.x();
    const std::int64_t dy = placed.y() - frame.y();
    const std::pair<bool, std::int64_t> cost(!room.contains(placed),
                                             dx * dx + dy * dy);
    if (cost < best_cost) {
      best = placed;
      best_cost = cost;
    }
  }
  return best;
}

QList<ScreenArea> CurrentScreens() {
  QList<ScreenArea> areas;
  for (const QScreen* screen : QGuiApplication::screens()) {
    areas.append({screen->geometry(), screen->availableGeometry()});
  }
  return areas;
}

bool FitWhollyOnScreen(QWidget& window) {
  const QRect frame = CurrentFrame(window);
  const QRect placed = WhollyOnScreen(frame, CurrentScreens());
  if (placed == frame) return false;
  MoveFrameCornerTo(window, placed.topLeft());
  return true;
}

void KeepWhollyOnScreen(QWidget& window) {
  const auto fit = [](QWidget& shown) {
    if (FitWhollyOnScreen(shown) && shown.isVisible()) {
      new PlacementSettling(shown, kMoveToldMs);
    }
  };
  // Before it is shown only the toolkit's guess of the frame is known: at
  // least the client area goes on the screen at once.
  fit(window);
  NoteFramePlaced(window);
  WhenFirstExposed(&window, "KeepWhollyOnScreen", [fit](QWidget* shown) {
    // Where the window manager put the new window (some fit it onto the
    // screen themselves) is the program's placing, not the user's.
    NoteFramePlaced(*shown);
    // After the window system's own handling of the exposure, which may
    // still put the frame on the exact pixel asked for.
    QTimer::singleShot(0, shown, [shown, fit] { fit(*shown); });
    // Some window managers (fluxbox) tell the frame's size only a moment
    // after the window is exposed, others tell part of it first.
    QTimer::singleShot(kFrameToldMs, shown, [shown, fit] { fit(*shown); });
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
