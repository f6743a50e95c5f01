#include "platform/keys/command_keys.h"

#include <QKeyEvent>

namespace tallyvane {

namespace {

// `first`, then the system's own keys for `standard` that it does not hold.
QList<QKeySequence> WithStandard(QList<QKeySequence> first,
                                 QKeySequence::StandardKey standard) {
  for (const QKeySequence& key : QKeySequence::keyBindings(standard)) {
    if (!first.contains(key)) first.append(key);
  }
  return first;
}

}  // namespace

QList<QKeySequence> KeysOf(Command command) {
  switch (command) {
    case Command::kCopy:
      return WithStandard({QKeySequence(Qt::CTRL | Qt::Key_C),
                           QKeySequence(Qt::CTRL | Qt::Key_Insert)},
                          QKeySequence::Copy);
    case Command::kPaste:
      return WithStandard({QKeySequence(Qt::CTRL | Qt::Key_V),
                           QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
                          QKeySequence::Paste);
    case Command::kBackspace:
      return {QKeySequence(Qt::Key_Backspace)};
    case Command::kUndo:
      return {QKeySequence(Qt::CTRL | Qt::Key_Z)};
    case Command::kRedo:
      return {QKeySequence(Qt::CTRL | Qt::Key_Y),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
    case Command::kHexMode:
      return {QKeySequence(Qt::Key_F5)};
    case Command::kDecMode:
      return {QKeySequence(Qt::Key_F6)};
    case Command::kChangeSign:
      return {QKeySequence(Qt::Key_F9)};
    case Command::kMenuBar:
      return {QKeySequence(Qt::Key_F10)};
  }
  return {};
}

bool IsOneOf(const QKeyEvent& key, const QList<QKeySequence>& keys) {
  const Qt::KeyboardModifiers mods =
      key.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
  const QKeySequence pressed(QKeyCombination(mods, Qt::Key(key.key())));
  return keys.contains(pressed);
}

}  // namespace tallyvane
