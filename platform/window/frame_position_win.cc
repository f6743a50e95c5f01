#include <QWidget>

#include "platform/window/frame_position.h"

namespace tallyvane {

// Windows reports a window's frame as it is; the toolkit follows it.
QPoint CurrentFramePosition(const QWidget& window) { return window.pos(); }

bool WindowSystemTellsPositions() { return true; }

}  // namespace tallyvane
