/*
 * Compares a widget with the application's focus widget, or its active window without one.
 */
#include "platform/key_target.h"

#include <QApplication>
#include <QWidget>

namespace tallyvane {

bool IsFirstReceiver(const QWidget* widget) {
  const QWidget* focus = QApplication::focusWidget();
  return widget == (focus ? focus : QApplication::activeWindow());
}

}  // namespace tallyvane
