// The window's commands that have keys of their own (KeysOf tells which).
// Each command is one action that carries its keys and serves a menu item
// too; the window's key filter (WindowKeys) runs them before the focused
// control sees the key, wherever the focus is.
#ifndef TALLYVANE_PLATFORM_KEYS_COMMAND_KEYS_H_
#define TALLYVANE_PLATFORM_KEYS_COMMAND_KEYS_H_

#include <QKeySequence>
#include <QList>
#include <array>

class QAction;
class QKeyEvent;

namespace tallyvane {

enum class Command {
  kCopy,
  kPaste,
  kBackspace,
  kUndo,
  kRedo,
  kHexMode,
  kDecMode,
  kChangeSign,
  kMenuBar,
};
inline constexpr std::size_t kCommandCount = 9;

// One action a command, in the order of Command.
using CommandActions = std::array<QAction*, kCommandCount>;

// The keys of `command`, the one a menu shows first.
QList<QKeySequence> KeysOf(Command command);

// Whether `key` is one of `keys` (the keypad's and the keyboard group's
// modifiers aside).
bool IsOneOf(const QKeyEvent& key, const QList<QKeySequence>& keys);

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_KEYS_COMMAND_KEYS_H_
