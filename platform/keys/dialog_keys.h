// The dialog keys of a window: focus movement and clicks from the keyboard.
//
// - Tab / Shift+Tab: next / previous tab stop in tab order, skipping
//   disabled controls and controls that are not tab stops.
// - Left, Up / Right, Down on a button or other control: previous / next
//   control in tab order, wrapping, counting every enabled control (tab stop
//   or not). On a radio group: select the neighbouring item.
// - Enter: clicks the focused button on key-down (Space clicks on key-up, as
//   buttons do by themselves).
// - Escape: nothing.
// A control that gets the focus from the mouse keeps it, so Enter then
// clicks the button last clicked.
#ifndef TALLYVANE_PLATFORM_KEYS_DIALOG_KEYS_H_
#define TALLYVANE_PLATFORM_KEYS_DIALOG_KEYS_H_

#include <Qt>
#include <vector>

class QKeyEvent;
class QWidget;

namespace tallyvane {

class DialogKeys {
 public:
  struct Control {
    QWidget* widget;  // a button, a RadioGroup or any other control
    bool tab_stop;
    // A group of controls that moves among its own with the arrow keys and
    // takes no Enter (a grid of cells): one stop for Tab, passed over by
    // the arrows of the controls around it.
    bool own_keys = false;
  };

  // `controls` in tab order.
  explicit DialogKeys(std::vector<Control> controls)
      : controls_(std::move(controls)) {}

  // The controls of a form in the tab order its layout gives them,
  // beginning with `first`: every control that takes the focus, the items
  // of a radio group as the group, tab stops or not as their focus policy
  // says.
  static std::vector<Control> TabOrderFrom(QWidget* first);

  // Gives the focus to the first enabled tab stop.
  void FocusFirst();

  // `control` in tab order right after `after`'s (at the end if it has
  // none).
  void Insert(QWidget* after, Control control);

  // A key press or shortcut override on its way into the window; true when
  // it was one of the dialog keys, taken.
  bool Handle(const QKeyEvent& key);

 private:
  int CurrentIndex(QWidget* focus) const;
  bool Move(int from, int step, bool tab_stops_only);
  static void Focus(QWidget* control, Qt::FocusReason reason);

  std::vector<Control> controls_;
};

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_KEYS_DIALOG_KEYS_H_
