// Which widget a key event is meant for.
#ifndef TALLYVANE_PLATFORM_KEY_TARGET_H_
#define TALLYVANE_PLATFORM_KEY_TARGET_H_

class QWidget;

namespace tallyvane {

// True when `widget` is the first receiver of a key event: the focus
// widget, or the active window when nothing has the focus. A key event that
// its receiver ignores travels on to the parents; filters that act on keys
// must see it only once.
bool IsFirstReceiver(const QWidget* widget);

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_KEY_TARGET_H_
