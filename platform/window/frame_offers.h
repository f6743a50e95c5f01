// What a window's frame offers its user, and what the window lets a window
// manager do to it.
//
// The calculator window has a fixed single border with its system menu, a
// minimise box and a close box; a box (the About box, an error box) has a
// close box only. Neither offers resizing or maximising, and a window
// manager that maximises one anyway (a key binding, a pager) sees it come
// back to its own size and place. A modal box is never minimised away from
// the window it blocks: minimised on its own, or with that window, it comes
// back at once with it, as a window that takes no clicks while its box is
// open cannot be minimised on Windows either.
#ifndef TALLYVANE_PLATFORM_WINDOW_FRAME_OFFERS_H_
#define TALLYVANE_PLATFORM_WINDOW_FRAME_OFFERS_H_

class QByteArray;
class QWidget;

namespace tallyvane {

enum class FrameKind {
  kMainWindow,  // system menu, minimise, close
  kBox,         // close only, never minimised on its own
};

// Gives `window` the frame of its kind, and keeps it so: what the frame
// offers, and back to its size (and, for a box, out of the minimised state)
// whatever a window manager does. Call once on a top-level widget, before
// it is first shown.
void KeepFrameOfKind(QWidget& window, FrameKind kind);

// After the toolkit changed the flags of a window given to KeepFrameOfKind (it
// then writes its own idea of the frame again): puts back what the window
// offers, in the same turn, so that the window manager never acts on the
// toolkit's. Nothing for any other window.
void TellFrameOffersAgain(QWidget& window);

// The window system's half, one for each window system: tells it what the
// frame of `window`, whose native window exists, offers (where that differs
// from what it has).
void TellWindowSystemFrameOffers(QWidget& window, FrameKind kind);
// The window whose frame offers the toolkit has just rewritten, if the
// native event `message` (of the toolkit's `type`) says so; else nullptr.
QWidget* WindowWithOffersRewritten(const QByteArray& type, void* message);

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_WINDOW_FRAME_OFFERS_H_
