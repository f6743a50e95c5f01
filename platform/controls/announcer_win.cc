#include <QAccessible>

#include "platform/controls/announcer.h"

namespace tallyvane {

// Qt raises the change of a text value as a UI Automation notification
// event, which Narrator and NVDA speak without moving the focus.
void Announcer::Raise(const QString& text) {
  QAccessibleValueChangeEvent event(this, text);
  QAccessible::updateAccessibility(&event);
}

}  // namespace tallyvane
