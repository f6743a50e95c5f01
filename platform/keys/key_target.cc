/*
 * Picks out, from the events an event filter sees, the key events that one window should act on.
 */
#include "platform/keys/key_target.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

namespace tallyvane {

bool IsFirstReceiver(const QWidget* widget) {
  const QWidget* focus = QApplication::focusWidget();
  return widget == (focus ? focus : QApplication::activeWindow());
}

QKeyEvent* WindowKeyEvent(const QWidget* window, QObject* watched,
                          QEvent* event) {
  const QEvent::Type type = event->type();
  // Both accepted types are delivered as QKeyEvent, which the cast at the end relies on.
  if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) ||
      !watched->isWidgetType()) {
    return nullptr;
  }
  auto* widget = static_cast<QWidget*>(watched);
  // An open menu or dialog is its own window(), so its keys are rejected here.
  if (widget->window() != window || !IsFirstReceiver(widget) ||
      qobject_cast<QMenuBar*>(widget)) {
    return nullptr;
  }
  return static_cast<QKeyEvent*>(event);
}

}  // namespace tallyvane
