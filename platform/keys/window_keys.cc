#include "platform/keys/window_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <optional>

#include "platform/keys/key_preview.h"
#include "platform/keys/key_target.h"

namespace tallyvane {

WindowKeys::WindowKeys(QWidget* window,
                       std::vector<DialogKeys::Control> tab_order,
                       Handlers handlers)
    : QObject(window),
      window_(window),
      handlers_(std::move(handlers)),
      dialog_keys_(std::move(tab_order)) {
  // The program's one filter on the application, so the only one every
  // event passes: the toolkit hands an event to the application's filters
  // first, then to the filters of its receiver, then to the receiver
  // (QApplicationPrivate::notify_helper). A key thus meets the commands
  // before the focused control, a shortcut or a control's own filter.
  qApp->installEventFilter(this);
}

WindowKeys::~WindowKeys() { qApp->removeEventFilter(this); }

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
  QKeyEvent* key = WindowKeyEvent(window_, watched, event);
  if (!key) return false;
  if (const std::optional<QChar> composed = dead_keys_.Compose(*key)) {
    handlers_.typed(*composed);
    return true;  // this key was the dead key's second half
  }
  for (QAction* command : handlers_.commands) {
    if (!IsOneOf(*key, command->shortcuts())) continue;
    if (key->type() == QEvent::ShortcutOverride) {
      // Ours, not a shortcut's: let it arrive as a key press.
      key->accept();
      return true;
    }
    // A command that has nothing to do is disabled: the key stops here all
    // the same.
    if (command->isEnabled()) {
      command->trigger();
    } else if (handlers_.disabled) {
      handlers_.disabled(command);
    }
    return true;
  }
  if (const std::optional<QChar> typed = TypedCharacter(*key)) {
    if (handlers_.typed(*typed)) return true;
  }
  return dialog_keys_.Handle(*key);
}

}  // namespace tallyvane
