#include <windows.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/window/first_exposure.h"
#include "platform/window/frame_position.h"

namespace tallyvane {

namespace {

// The monitor's corner is the same point in screen and in logical pixels;
// from there on the toolkit scales by the monitor's factor.
struct Monitor {
  QPoint origin;
  qreal ratio = 1;
};

Monitor MonitorAt(QPoint px) {
  Monitor m;
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoW(
          MonitorFromPoint(POINT{px.x(), px.y()}, MONITOR_DEFAULTTONEAREST),
          &info)) {
    m.origin = QPoint(info.rcMonitor.left, info.rcMonitor.top);
  }
  if (const QScreen* screen = QGuiApplication::screenAt(m.origin)) {
    m.ratio = screen->devicePixelRatio();
  }
  return m;
}

QPoint LogicalFromScreen(QPoint px) {
  const Monitor m = MonitorAt(px);
  return m.origin + QPoint(qRound((px.x() - m.origin.x()) / m.ratio),
                           qRound((px.y() - m.origin.y()) / m.ratio));
}

QPoint ScreenFromLogical(QPoint logical) {
  const Monitor m = MonitorAt(logical);  // the corner is in both systems
  return m.origin + QPoint(qRound((logical.x() - m.origin.x()) * m.ratio),
                           qRound((logical.y() - m.origin.y()) * m.ratio));
}

// The place asked for in screen pixels. The toolkit places the window to the
// nearest logical pixel, and its frame as it reckons the frame's size (wine
// draws it a few pixels off that); once the window is on the screen, the
// system puts the frame on the exact pixel. Until then the place asked for
// is where the frame is, unless the program moved the window before showing
// it.
class Place : public QObject {
 public:
  static constexpr char kName[] = "tallyvanePlace";
  // How far the toolkit's record of a new native window's place may be off
  // the place asked for (logical pixels).
  static constexpr int kNoticeDrift = 8;

  Place(QWidget& window, QPoint asked, QPoint logical)
      : QObject(&window), window_(&window), asked_(asked), logical_(logical) {
    setObjectName(QLatin1String(kName));
  }

  static Place* Of(const QWidget& window) {
    return window.findChild<Place*>(QLatin1String(kName),
                                    Qt::FindDirectChildrenOnly);
  }

  // The place asked for, while it still stands.
  bool Asked(QPoint* px) const {
    if (state_ == State::kDone ||
        (state_ == State::kAsked && window_->pos() != logical_)) {
      return false;
    }
    *px = asked_;
    return true;
  }

  void Shown() {
    if (state_ != State::kAsked) return;
    // Mapped right after this. The toolkit's record of the place already
    // follows the system's notices about the new native window, a few
    // pixels off; a move of the program's own (onto a screen) is larger.
    state_ = (window_->pos() - logical_).manhattanLength() <= kNoticeDrift
                 ? State::kShown
                 : State::kDone;
  }

  void Exposed() {
    if (state_ != State::kShown) return;
    state_ = State::kDone;
    const HWND hwnd = reinterpret_cast<HWND>(window_->winId());
    RECT r;
    if (GetWindowRect(hwnd, &r) &&
        (r.left != asked_.x() || r.top != asked_.y())) {
      SetWindowPos(hwnd, nullptr, asked_.x(), asked_.y(), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }

 private:
  enum class State { kAsked, kShown, kDone };

  QWidget* window_;
  QPoint asked_;
  QPoint logical_;
  State state_ = State::kAsked;
};

}  // namespace

// The system's own rectangle of the frame, in screen pixels (also once the
// window is hidden again): at 120 or 144 DPI the toolkit's logical pixels
// would round a stored place on the way in and out.
QPoint CurrentFramePosition(const QWidget& window) {
  QPoint px;
  if (const Place* place = Place::Of(window); place && place->Asked(&px)) {
    return px;
  }
  RECT r;
  if (const WId id = window.internalWinId();
      id && GetWindowRect(reinterpret_cast<HWND>(id), &r)) {
    return QPoint(r.left, r.top);
  }
  return ScreenFromLogical(window.pos());
}

void MoveFrameTo(QWidget& window, QPoint at) {
  delete Place::Of(window);
  const QPoint logical = LogicalFromScreen(at);
  window.move(logical);
  new Place(window, at, logical);
  // The watch looks the place up when it acts: a later move has replaced it.
  WhenFirstExposed(
      &window, "tallyvanePlaceWatch",
      [](QWidget* shown) {
        if (Place* place = Place::Of(*shown)) place->Exposed();
      },
      [](QWidget* shown) {
        if (Place* place = Place::Of(*shown)) place->Shown();
      });
}

QPoint LogicalFromStored(QPoint at) { return LogicalFromScreen(at); }
QPoint StoredFromLogical(QPoint at) { return ScreenFromLogical(at); }

// The system's rectangle, not the toolkit's reckoning of the frame (wine
// draws its frame a few pixels larger).
QSize FrameSize(const QWidget& window) {
  RECT r;
  if (const WId id = window.internalWinId();
      id && GetWindowRect(reinterpret_cast<HWND>(id), &r)) {
    const qreal ratio = MonitorAt(QPoint(r.left, r.top)).ratio;
    return QSize(qRound((r.right - r.left) / ratio),
                 qRound((r.bottom - r.top) / ratio));
  }
  return window.frameGeometry().size();
}

void MoveShownFrameTo(QWidget& window, QPoint at) {
  if (const WId id = window.internalWinId()) {
    SetWindowPos(reinterpret_cast<HWND>(id), nullptr, at.x(), at.y(), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    window.move(LogicalFromScreen(at));
  }
}

// The toolkit follows the system's notices, and the system keeps a hidden
// window's rectangle.
void RecordFramePosition(QWidget&) {}

bool WindowSystemTellsPositions() { return true; }

}  // namespace tallyvane
