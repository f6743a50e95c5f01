#include "platform/keys/key_preview.h"

#include <QKeyEvent>
#include <utility>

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

namespace {

// The accent a dead key types on its own, or a null character.
QChar SpacingAccent(int key) {
  switch (key) {
    case Qt::Key_Dead_Circumflex:
      return QLatin1Char('^');
    case Qt::Key_Dead_Tilde:
      return QLatin1Char('~');
    case Qt::Key_Dead_Grave:
      return QLatin1Char('`');
    case Qt::Key_Dead_Acute:
      return QChar(0x00B4);
    case Qt::Key_Dead_Diaeresis:
      return QChar(0x00A8);
    default:
      return QChar();
  }
}

}  // namespace

std::optional<QChar> DeadKeys::Compose(const QKeyEvent& key) {
  if (key.type() != QEvent::KeyPress) return std::nullopt;
  const bool dead = key.text().isEmpty() && !SpacingAccent(key.key()).isNull();
  const int pending = std::exchange(pending_key_, 0);
  if (pending) {
    const bool space =
        key.text() == QLatin1String(" ") &&
        (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (space || (dead && key.key() == pending)) return SpacingAccent(pending);
  }
  if (dead) pending_key_ = key.key();
  return std::nullopt;
}

}  // namespace tallyvane
