/*
 * Leaves the platform choice to Qt and supplies one fixed line for a failed start.
 */
#include "app/window_system.h"

namespace tallyvane {

void PreferX11() {}

const char* NoWindowSystemHint() {
  return "tallyvane: cannot open a window (the Windows platform plugin "
         "platforms/qwindows.dll must lie beside the program)";
}

}  // namespace tallyvane
