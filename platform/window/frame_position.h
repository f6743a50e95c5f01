// Where a window's frame really is, and putting it at a stored place.
//
// Positions are in the units the settings keep: screen pixels on Windows,
// whatever its display scale; the toolkit's logical pixels on X11, as the
// window manager's own scale there is the toolkit's.
#ifndef TALLYVANE_PLATFORM_WINDOW_FRAME_POSITION_H_
#define TALLYVANE_PLATFORM_WINDOW_FRAME_POSITION_H_

#include <QPoint>

class QWidget;

namespace tallyvane {

// Where the outer corner of `window`'s frame is now, asked of the window
// system itself (some window managers send a stale position notice just
// before they move a frame, so the toolkit's own record can be off). Where
// the window manager does not tell the size of its frame, the offset
// between where the frame was asked to be and where the window landed
// stands in for it. Falls back to the toolkit's record where the window
// system cannot tell.
QPoint CurrentFramePosition(const QWidget& window);

// Asks for the outer corner of the frame of the top-level `window`, not yet
// shown, to be at `at`.
void MoveFrameTo(QWidget& window, QPoint at);

// Makes the toolkit's record of `window`'s place agree with
// CurrentFramePosition, while the window still has its frame (before it is
// hidden).
void RecordFramePosition(QWidget& window);

// Whether the window system tells a program where its windows are: pure
// Wayland does not.
bool WindowSystemTellsPositions();

// A place kept between runs. PutFrameAtStored asks for the frame of the
// top-level `window`, not yet shown, at `stored` (within what the window
// system can carry: beyond that, X11 would wrap it round to the other side
// of the screen); NoteFramePlaced, once the program has put the window
// where it stays (on some screen), notes where that is. FramePositionToStore
// then gives back exactly `stored` while the window is where it was put (the
// toolkit's scale may round a stored place on the way in, and the system
// may frame it a pixel or two off what the toolkit asked, as wine does), and
// otherwise where its frame now is.
void PutFrameAtStored(QWidget& window, QPoint stored);
void NoteFramePlaced(QWidget& window);
QPoint FramePositionToStore(const QWidget& window);

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_WINDOW_FRAME_POSITION_H_
