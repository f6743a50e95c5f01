#include <QByteArray>
#include <QtGlobal>

#include "app/window_system.h"

namespace tallyvane {

void PreferX11() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
      !qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
  }
}

const char* NoWindowSystemHint() {
  if (qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    return "tallyvane: no display to open a window on (neither DISPLAY nor "
           "WAYLAND_DISPLAY is set); start it from a desktop session";
  }
  return "tallyvane: cannot open a window on the display that DISPLAY or "
         "WAYLAND_DISPLAY names; check that it is running and that you may "
         "use it (for Wayland, Debian's qt6-wayland must be installed)";
}

}  // namespace tallyvane
