#include "platform/keys/key_preview.h"

#include <QKeyEvent>

namespace tallyvane {

std::optional<QChar> TypedCharacter(const QKeyEvent& key) {
  if (key.type() != QEvent::KeyPress) return std::nullopt;
  // Ctrl or Alt alone (or Meta) make a chord for a menu or a shortcut.
  // Ctrl and Alt together are how Windows reports AltGr, which types
  // characters on many layouts ("*" on the Hungarian one).
  const Qt::KeyboardModifiers mods = key.modifiers();
  const bool ctrl = mods & Qt::ControlModifier;
  const bool alt = mods & Qt::AltModifier;
  if ((mods & Qt::MetaModifier) || ctrl != alt) return std::nullopt;
  const QString text = key.text();
  if (text.size() != 1 || !text[0].isPrint()) return std::nullopt;
  return text[0];
}

}  // namespace tallyvane
