#include <QWidget>

#include "app/window_system.h"

namespace tallyvane {

// Windows reports a window's frame as it is; the toolkit follows it.
QPoint CurrentFramePosition(const QWidget& window) { return window.pos(); }

void PreferX11() {}

const char* NoWindowSystemHint() {
  return "tallyvane: cannot open a window (the Windows platform plugin "
         "platforms/qwindows.dll must lie beside the program)";
}

}  // namespace tallyvane
