#include "platform/controls/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tallyvane {

namespace {

// The notification role, which screen readers speak when such an object
// comes into view, with its name.
QAccessibleInterface* NotificationOf(const QString& key, QObject* object) {
  if (key == QLatin1String(Announcer::staticMetaObject.className()) && object &&
      object->isWidgetType()) {
    return new QAccessibleWidget(static_cast<QWidget*>(object),
                                 QAccessible::Notification);
  }
  return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(NotificationOf);
    return true;
  }();
  (void)installed;
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFixedSize(0, 0);
  hide();
}

void Announcer::Announce(const QString& text) {
  if (text.isEmpty()) return;
  setAccessibleName(text);
  // Shown anew, as a notification is each time it has news.
  hide();
  show();
  Raise(text);
}

}  // namespace tallyvane
