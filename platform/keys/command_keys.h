// The keys of a window's commands. Each command is one action that carries
// its keys and serves a menu item too; the window's key filter (WindowKeys)
// runs them before the focused control sees the key, wherever the focus is.
// Which commands there are and which keys they have is the window's.
#ifndef TALLYVANE_PLATFORM_KEYS_COMMAND_KEYS_H_
#define TALLYVANE_PLATFORM_KEYS_COMMAND_KEYS_H_

#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <span>

class QKeyEvent;

namespace tallyvane {

// `own` (the first is the one a menu shows; Qt::Key_unknown for none),
// then the system's own keys for `standard` that they do not hold.
QList<QKeySequence> KeysOf(std::span<const QKeyCombination> own,
                           QKeySequence::StandardKey standard);

// Whether `key` is one of `keys` (the keypad's and the keyboard group's
// modifiers aside).
bool IsOneOf(const QKeyEvent& key, const QList<QKeySequence>& keys);

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_KEYS_COMMAND_KEYS_H_
