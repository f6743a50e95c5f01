// Choosing and opening the window system connection.
#ifndef TALLYVANE_APP_WINDOW_SYSTEM_H_
#define TALLYVANE_APP_WINDOW_SYSTEM_H_

namespace tallyvane {

// Uses X11 (directly or through XWayland) whenever an X display is there and
// no platform was asked for: staying on top and placing the window at a
// stored position need it. Of QT_QPA_PLATFORM only a platform that shows
// the window on the user's screen is taken (on Linux xcb, wayland and
// wayland-egl); any other is as if none was asked for.
void PreferX11();

// While one of these lives (around the making of the application object),
// a window system that cannot be opened ends the process with one line on
// stderr saying what is missing and what to do, and exit status 1, instead
// of the toolkit's abort. The toolkit's own messages of that moment are held
// back and printed only if the start goes on.
class WindowSystemStart {
 public:
  WindowSystemStart();
  ~WindowSystemStart();
  WindowSystemStart(const WindowSystemStart&) = delete;
  WindowSystemStart& operator=(const WindowSystemStart&) = delete;
};

// The line printed when no window system can be opened.
const char* NoWindowSystemHint();

}  // namespace tallyvane

#endif  // TALLYVANE_APP_WINDOW_SYSTEM_H_
