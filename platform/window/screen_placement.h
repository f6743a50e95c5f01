// Keeping all of a window where its user can see and reach it, whatever
// screens there are now and whatever size the window has.
#ifndef TALLYVANE_PLATFORM_WINDOW_SCREEN_PLACEMENT_H_
#define TALLYVANE_PLATFORM_WINDOW_SCREEN_PLACEMENT_H_

#include <QList>
#include <QRect>
#include <cstdint>

class QWidget;

namespace tallyvane {

// The range of a window coordinate that every window system can carry
// (X11 keeps positions in 16 bits; Windows packs them into 16 in its move
// notices).
constexpr std::int32_t kMinWindowCoordinate = -32768;
constexpr std::int32_t kMaxWindowCoordinate = 32767;

// One screen: all of it, and the part of it that windows may cover (less
// docks and panels).
struct ScreenArea {
  QRect whole;
  QRect available;
};

// `frame` where every part of it lies in the available part (less docks and
// panels) of some screen; otherwise `frame` moved by as little as it takes
// to lie wholly in that part of one screen, or, where it is larger than every
// such part, with its top-left corner there (its caption within reach).
// Unchanged when there are no screens.
QRect WhollyOnScreen(const QRect& frame, const QList<ScreenArea>& screens);

// The screens of the running application.
QList<ScreenArea> CurrentScreens();

// A top-level window whose frame would lie partly off every screen is
// moved by the least it takes to stand wholly on one, where it fits (see
// WhollyOnScreen); the place it is put is noted as the program's own (see
// NoteFramePlaced), so the place the settings had is kept. Call it before
// the window is first shown: the frame the window manager adds is known
// only once the window is on the screen, so the fit is made good then.
void KeepWhollyOnScreen(QWidget& window);

// Moves the top-level `window` now by the least it takes to stand wholly on
// a screen, where it fits (after it grew, say); true when it moved.
bool FitWhollyOnScreen(QWidget& window);

// Moves the top-level `window` (its size as it will be shown) so that its
// frame is centred on the primary screen, as the system centres a box that
// has no place of its own. Where the window system does not know a window's
// decorations before it is first shown (X11), those of its transient parent,
// from the same window manager, stand in for them.
void CentreOnScreen(QWidget& window);

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_WINDOW_SCREEN_PLACEMENT_H_
