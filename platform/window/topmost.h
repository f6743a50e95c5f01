// Keeping a window above all ordinary windows, and letting it go while a
// modal box of the program is open.
//
// On X11 this is the _NET_WM_STATE_ABOVE state, changed on the live window
// without moving, resizing or activating it.
#ifndef TALLYVANE_PLATFORM_WINDOW_TOPMOST_H_
#define TALLYVANE_PLATFORM_WINDOW_TOPMOST_H_

class QWidget;

namespace tallyvane {

// Makes `window` (a top-level widget) stay above ordinary windows, or stop
// doing so. Works before the window is shown and while it is shown.
void SetTopmost(QWidget* window, bool topmost);
bool IsTopmost(const QWidget* window);

// Makes the program's visible topmost window (the calculator) the transient
// parent of the modal box `box`, so that window managers and compositors
// keep the box with it and give it back the focus when the box closes. The
// box's look, place and modality stay as they are.
void OwnModalBox(QWidget* box);

// While one of these lives, every window made topmost by SetTopmost is an
// ordinary window; when the last one ends they are topmost again. Open one
// around every modal box of the program.
class ModalScope {
 public:
  ModalScope();
  ~ModalScope();
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;
};

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_WINDOW_TOPMOST_H_
