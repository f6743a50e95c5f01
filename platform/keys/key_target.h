// Which widget a key event is meant for.
#ifndef TALLYVANE_PLATFORM_KEYS_KEY_TARGET_H_
#define TALLYVANE_PLATFORM_KEYS_KEY_TARGET_H_

class QEvent;
class QKeyEvent;
class QObject;
class QWidget;

namespace tallyvane {

// True when `widget` is the first receiver of a key event: the focus
// widget, or the active window when nothing has the focus. A key event that
// its receiver ignores travels on to the parents; filters that act on keys
// must see it only once.
bool IsFirstReceiver(const QWidget* widget);

// For filters of one window's keys: `event` as a key press or shortcut
// override when it is on its way to its first receiver `watched` inside
// `window`, and not to a menu bar in keyboard mode (which owns the keys, as
// a menu loop would); nullptr for every other event.
QKeyEvent* WindowKeyEvent(const QWidget* window, QObject* watched,
                          QEvent* event);

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_KEYS_KEY_TARGET_H_
