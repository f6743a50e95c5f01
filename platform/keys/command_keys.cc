/*
 * Builds a command's key list and tests a key event against such a list.
 */
#include "platform/keys/command_keys.h"

#include <QKeyEvent>

namespace tallyvane {

QList<QKeySequence> KeysOf(std::span<const QKeyCombination> own,
                           QKeySequence::StandardKey standard) {
  QList<QKeySequence> keys;
  for (const QKeyCombination key : own) {
    if (key.key() != Qt::Key_unknown) keys.append(QKeySequence(key));
  }
  if (standard == QKeySequence::UnknownKey) return keys;
  // A key already in the list keeps its earlier place, so a menu still shows the first of the
  // command's own keys.
  for (const QKeySequence& key : QKeySequence::keyBindings(standard)) {
    if (!keys.contains(key)) keys.append(key);
  }
  return keys;
}

bool IsOneOf(const QKeyEvent& key, const QList<QKeySequence>& keys) {
  // Ctrl+5 on the keypad also carries KeypadModifier and would not equal a listed Ctrl+5.
  const Qt::KeyboardModifiers mods =
      key.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
  const QKeySequence pressed(QKeyCombination(mods, Qt::Key(key.key())));
  return keys.contains(pressed);
}

}  // namespace tallyvane
