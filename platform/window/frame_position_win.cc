#include <windows.h>

#include <QWidget>

#include "platform/window/frame_position.h"

namespace tallyvane {

// The system's own rectangle of the frame, in screen pixels: at 120 or 144
// DPI the toolkit's logical pixels would round a stored place on the way
// in and out.
QPoint CurrentFramePosition(const QWidget& window) {
  RECT r;
  if (const WId id = window.internalWinId();
      id && GetWindowRect(reinterpret_cast<HWND>(id), &r)) {
    return QPoint(r.left, r.top);
  }
  return window.pos();
}

void MoveFrameTo(QWidget& window, QPoint at) {
  // The native window, not yet shown, put there by the system; the toolkit
  // takes its place from the system's notice.
  const HWND hwnd = reinterpret_cast<HWND>(window.winId());
  if (!SetWindowPos(hwnd, nullptr, at.x(), at.y(), 0, 0,
                    SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE)) {
    window.move(at);
  }
}

// The toolkit follows the system's notices, and the system keeps a hidden
// window's rectangle.
void RecordFramePosition(QWidget&) {}

bool WindowSystemTellsPositions() { return true; }

}  // namespace tallyvane
