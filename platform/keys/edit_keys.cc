/*
 * Maps a key event to a window command: copy and paste first, then the undo and redo chords, then
 * the keys that count only without modifiers. It just names the command; running it is left to the
 * caller.
 */
#include "platform/keys/edit_keys.h"

#include <QKeyEvent>

namespace tallyvane {

std::optional<EditKey> EditKeyOf(const QKeyEvent& key) {
  const Qt::KeyboardModifiers mods =
      key.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
  // matches() follows the platform's own bindings, and the Insert chord works even where those
  // lack it.
  if (key.matches(QKeySequence::Copy) ||
      (key.key() == Qt::Key_Insert && mods == Qt::ControlModifier)) {
    return EditKey::kCopy;
  }
  if (key.matches(QKeySequence::Paste) ||
      (key.key() == Qt::Key_Insert && mods == Qt::ShiftModifier)) {
    return EditKey::kPaste;
  }
  switch (key.key()) {
    case Qt::Key_Z:
      if (mods == Qt::ControlModifier) return EditKey::kUndo;
      if (mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        return EditKey::kRedo;
      }
      return std::nullopt;
    case Qt::Key_Y:
      if (mods == Qt::ControlModifier) return EditKey::kRedo;
      return std::nullopt;
    default:
      break;
  }
  // Shift+F10 ends here without a command, which leaves it to a register display for its context
  // menu.
  if (mods != Qt::NoModifier) return std::nullopt;
  switch (key.key()) {
    case Qt::Key_Backspace:
      return EditKey::kBackspace;
    case Qt::Key_F5:
      return EditKey::kHexMode;
    case Qt::Key_F6:
      return EditKey::kDecMode;
    case Qt::Key_F9:
      return EditKey::kChangeSign;
    case Qt::Key_F10:
      return EditKey::kMenuBar;
    default:
      return std::nullopt;
  }
}

}  // namespace tallyvane
