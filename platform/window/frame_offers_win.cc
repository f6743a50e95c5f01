#include <windows.h>

#include <QByteArray>
#include <QWidget>

#include "platform/window/frame_offers.h"

namespace tallyvane {

namespace {

// A single fixed border with a caption and the system menu; the calculator
// window also has a minimise box. No sizing border, no maximise box.
LONG_PTR Wanted(LONG_PTR style, FrameKind kind) {
  style &= ~static_cast<LONG_PTR>(WS_THICKFRAME | WS_MAXIMIZEBOX);
  style |= WS_CAPTION | WS_SYSMENU;
  if (kind == FrameKind::kMainWindow) {
    style |= WS_MINIMIZEBOX;
  } else {
    style &= ~static_cast<LONG_PTR>(WS_MINIMIZEBOX);
  }
  return style;
}

// Sets the style where it differs; true when it did.
bool Tell(HWND hwnd, FrameKind kind) {
  const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
  const LONG_PTR wanted = Wanted(style, kind);
  if (style == wanted) return false;
  SetWindowLongPtrW(hwnd, GWL_STYLE, wanted);
  return true;
}

}  // namespace

void TellWindowSystemFrameOffers(QWidget& window, FrameKind kind) {
  const HWND hwnd = reinterpret_cast<HWND>(window.winId());
  if (Tell(hwnd, kind)) {
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                     SWP_FRAMECHANGED);
  }
}

// A changed style; the toolkit redraws the frame right after its change.
QWidget* WindowWithOffersRewritten(const QByteArray& type, void* message) {
  if (type != "windows_generic_MSG") return nullptr;
  const MSG* msg = static_cast<const MSG*>(message);
  if (msg->message != WM_STYLECHANGED || msg->wParam != WPARAM(GWL_STYLE)) {
    return nullptr;
  }
  return QWidget::find(WId(msg->hwnd));
}

}  // namespace tallyvane
