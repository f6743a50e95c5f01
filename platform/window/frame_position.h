// Where a window's frame really is.
#ifndef TALLYVANE_PLATFORM_WINDOW_FRAME_POSITION_H_
#define TALLYVANE_PLATFORM_WINDOW_FRAME_POSITION_H_

#include <QPoint>

class QWidget;

namespace tallyvane {

// Where the outer corner of `window`'s frame is now, asked of the window
// system itself (some window managers send a stale position notice just
// before they move a frame, so the toolkit's own record can be off). Falls
// back to the toolkit's record where the window system cannot tell.
QPoint CurrentFramePosition(const QWidget& window);

// Whether the window system tells a program where its windows are: pure
// Wayland does not.
bool WindowSystemTellsPositions();

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_WINDOW_FRAME_POSITION_H_
