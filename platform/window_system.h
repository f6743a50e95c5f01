// Choosing the window system connection before the application starts.
#ifndef TALLYVANE_PLATFORM_WINDOW_SYSTEM_H_
#define TALLYVANE_PLATFORM_WINDOW_SYSTEM_H_

namespace tallyvane {

// Uses X11 (directly or through XWayland) whenever an X display is there and
// no platform was asked for: staying on top and placing the window at a
// stored position need it.
void PreferX11();

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_WINDOW_SYSTEM_H_
