#include "platform/keys/menu_keys.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QObject>

namespace tallyvane {

namespace {

class HeldAltFilter : public QObject {
 public:
  explicit HeldAltFilter(QMenu& menu) : QObject(&menu) {
    menu.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        // The key that opened the menu is the last one the application
        // was given.
        alt_held_ =
            QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier);
        break;
      case QEvent::Hide:
        alt_held_ = false;
        break;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Alt) break;
        if (event->type() == QEvent::KeyRelease) {
          alt_held_ = false;
        } else if (alt_held_) {
          return true;  // the press that opened the menu
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  bool alt_held_ = false;
};

}  // namespace

void KeepOpenWhileAltHeld(QMenu& menu) { new HeldAltFilter(menu); }

}  // namespace tallyvane
