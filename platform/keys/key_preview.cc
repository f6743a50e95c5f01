#include "platform/keys/key_preview.h"

#include <QKeyEvent>

namespace tallyvane {

std::optional<QChar> TypedCharacter(const QKeyEvent& key) {
  if (key.type() != QEvent::KeyPress) return std::nullopt;
  if (key.modifiers() &
      (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    return std::nullopt;
  }
  const QString text = key.text();
  if (text.size() != 1 || !text[0].isPrint()) return std::nullopt;
  return text[0];
}

}  // namespace tallyvane
