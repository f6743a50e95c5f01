// Where a window's frame really is, and putting it at a stored place.
//
// Positions are in the units the settings keep: screen pixels on Windows,
// whatever its display scale; the toolkit's logical pixels on X11, as the
// window manager's own scale there is the toolkit's.
#ifndef TALLYVANE_PLATFORM_WINDOW_FRAME_POSITION_H_
#define TALLYVANE_PLATFORM_WINDOW_FRAME_POSITION_H_

#include <QPoint>
#include <QRect>
#include <QSize>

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

// The frame of `window` as the window system has it now (as the toolkit
// guesses it before the window is first shown), in the toolkit's logical
// pixels, the units of the screens' geometry.
QRect CurrentFrame(const QWidget& window);

// Moves the outer corner of the frame of the top-level `window`, shown or
// not yet shown, to `at` (logical pixels), on the exact pixel where the
// window system can tell.
void MoveFrameCornerTo(QWidget& window, QPoint at);

// A place kept between runs. PutFrameAtStored asks for the frame of the
// top-level `window`, not yet shown, at `stored` (within what the window
// system can carry: beyond that, X11 would wrap it round to the other side
// of the screen); NoteFramePlaced, each time the program has put the window
// where it is to stay (at the stored place, or moved onto the screen),
// notes where that is. FramePositionToStore then gives back exactly
// `stored` while the window is where the program put it, so that a place
// the program only had to fit onto today's screens is kept for the screens
// it was made on (and the toolkit's scale, which may round a stored place
// on the way in, or a system that frames it a pixel or two off what the
// toolkit asked, as wine does, changes nothing); once the user has moved
// the window, it gives where its frame now is.
void PutFrameAtStored(QWidget& window, QPoint stored);
void NoteFramePlaced(QWidget& window);
QPoint FramePositionToStore(const QWidget& window);

// The settings' units (see above) and the toolkit's logical pixels.
QPoint LogicalFromStored(QPoint at);
QPoint StoredFromLogical(QPoint at);

// The size of `window`'s frame as the window system has it (logical
// pixels), and a move of a shown window's frame corner to `at` (the
// settings' units).
QSize FrameSize(const QWidget& window);
void MoveShownFrameTo(QWidget& window, QPoint at);

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_WINDOW_FRAME_POSITION_H_
