// The command keys of a window: Ctrl+C and Ctrl+Insert (copy), Ctrl+V and
// Shift+Insert (paste), Backspace, Ctrl+Z (undo), Ctrl+Y and Ctrl+Shift+Z
// (redo), F5 and F6 (the Hex and Dec modes), F9 (change sign) and F10 (the
// menu bar). They are
// taken before the focused control sees them, wherever the focus is in the
// window, and consumed (WindowKeys runs them first).
#ifndef TALLYVANE_PLATFORM_KEYS_EDIT_KEYS_H_
#define TALLYVANE_PLATFORM_KEYS_EDIT_KEYS_H_

#include <optional>

class QKeyEvent;

namespace tallyvane {

enum class EditKey {
  kCopy,
  kPaste,
  kBackspace,
  kUndo,
  kRedo,
  kHexMode,
  kDecMode,
  kChangeSign,
  kMenuBar
};

// The command `key` stands for, if any.
std::optional<EditKey> EditKeyOf(const QKeyEvent& key);

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_KEYS_EDIT_KEYS_H_
