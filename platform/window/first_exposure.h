// Doing something once a window is really on the screen.
#ifndef TALLYVANE_PLATFORM_WINDOW_FIRST_EXPOSURE_H_
#define TALLYVANE_PLATFORM_WINDOW_FIRST_EXPOSURE_H_

#include <functional>

class QWidget;

namespace tallyvane {

// Runs `action` once, the first time the window system exposes `window` (a
// top-level widget), shown before this call or after it. Some requests only
// work on a mapped window, and the frame a window manager puts around a
// window is known only then. `shown`, where given, runs each time the
// window is shown until then (its native window is mapped right after).
// While one action named `name` waits on a window, a second with that name
// is not added.
void WhenFirstExposed(QWidget* window, const char* name,
                      std::function<void(QWidget*)> action,
                      std::function<void(QWidget*)> shown = {});

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_WINDOW_FIRST_EXPOSURE_H_
