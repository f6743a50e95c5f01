#include "platform/keys/key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/keys/key_target.h"

namespace tallyvane {

KeyPreview::KeyPreview(QWidget* window, std::function<bool(QChar)> handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
  qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() { qApp->removeEventFilter(this); }

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  // Key events are delivered to the focus widget first; seeing them there,
  // before it handles them, is the preview.
  const QKeyEvent* key = WindowKeyEvent(window_, watched, event);
  if (!key || key->type() != QEvent::KeyPress) return false;
  if (key->modifiers() &
      (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    return false;
  }
  const QString text = key->text();
  if (text.size() != 1 || !text[0].isPrint()) return false;
  return handler_(text[0]);
}

}  // namespace tallyvane
