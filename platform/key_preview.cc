#include "platform/key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

#include "platform/key_target.h"

namespace tallyvane {

KeyPreview::KeyPreview(QWidget* window, std::function<bool(QChar)> handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
  qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() { qApp->removeEventFilter(this); }

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
    return false;
  }
  // Key events are delivered to the focus widget first; seeing them there,
  // before it handles them, is the preview.
  auto* widget = static_cast<QWidget*>(watched);
  if (widget->window() != window_ || !IsFirstReceiver(widget)) return false;
  // A menu bar in keyboard mode owns the keys, as a menu loop would.
  if (qobject_cast<QMenuBar*>(widget)) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() &
      (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    return false;
  }
  const QString text = key->text();
  if (text.size() != 1 || !text[0].isPrint()) return false;
  return handler_(text[0]);
}

}  // namespace tallyvane
