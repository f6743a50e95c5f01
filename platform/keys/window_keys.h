// The one filter of a window's keys. Every key press on its way into the
// window (not into a menu in keyboard mode or a modal box) goes through
// three handlers in this order, and the first that takes it ends its way:
//
//   1. the keys of the window's commands, wherever the focus is: the
//      command's action is triggered (or, disabled, told to the window);
//   2. typed characters, as the window's key preview sees them (a dead
//      key and Space typing its accent among them); the handler says
//      whether it consumes one;
//   3. the dialog keys (Tab, arrows, Enter, Escape) over the window's
//      controls in tab order.
//
// A key none of them takes goes on to the focused control.
#ifndef TALLYVANE_PLATFORM_KEYS_WINDOW_KEYS_H_
#define TALLYVANE_PLATFORM_KEYS_WINDOW_KEYS_H_

#include <QList>
#include <QObject>
#include <functional>
#include <vector>

#include "platform/keys/command_keys.h"
#include "platform/keys/dialog_keys.h"
#include "platform/keys/key_preview.h"

class QAction;
class QWidget;

namespace tallyvane {

class WindowKeys : public QObject {
 public:
  struct Handlers {
    QList<QAction*> commands;          // each with its keys as shortcuts
    std::function<bool(QChar)> typed;  // true: consumed
    // The key of a command that is disabled, as it has nothing to do: the
    // window may still tell why (optional).
    std::function<void(QAction*)> disabled;
  };

  // Installs itself on the application; owned by `window`.
  WindowKeys(QWidget* window, std::vector<DialogKeys::Control> tab_order,
             Handlers handlers);
  ~WindowKeys() override;

  // Gives the focus to the first enabled tab stop.
  void FocusFirst() { dialog_keys_.FocusFirst(); }

  // A control made after the window: in tab order after `after`.
  void AddControl(QWidget* after, DialogKeys::Control control) {
    dialog_keys_.Insert(after, control);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  Handlers handlers_;
  DeadKeys dead_keys_;
  DialogKeys dialog_keys_;
};

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_KEYS_WINDOW_KEYS_H_
