/*
 * Steers Qt's choice of platform plugin through the environment, which Qt reads while the
 * application object is constructed.
 */
#include "platform/window_system.h"

#include <QByteArray>
#include <QtGlobal>

namespace tallyvane {

void PreferX11() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
      !qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
  }
#endif
}

}  // namespace tallyvane
