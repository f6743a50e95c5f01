#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include "app/window_system.h"

namespace tallyvane {

namespace {

// Of a platform list as QT_QPA_PLATFORM has it ("wayland;xcb", options
// after ":"), the first that shows a window on the user's screen, or "".
// A plugin that shows nothing there (offscreen, minimal, vnc, linuxfb, ...)
// would start an invisible copy that holds the single-instance lock.
QByteArray FirstOnScreenPlatform(const QByteArray& asked) {
  for (const QByteArray& entry : asked.split(';')) {
    const QByteArray name = entry.left(entry.indexOf(':')).trimmed();
    if (name == "xcb" || name == "wayland" || name == "wayland-egl") {
      return entry.trimmed();
    }
  }
  return {};
}

}  // namespace

void PreferX11() {
  const QByteArray platform = FirstOnScreenPlatform(qgetenv("QT_QPA_PLATFORM"));
  if (!platform.isEmpty()) {
    qputenv("QT_QPA_PLATFORM", platform);
  } else if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
  } else {
    qunsetenv("QT_QPA_PLATFORM");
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
