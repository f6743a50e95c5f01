#include "platform/keys/menu_keys.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>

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

// Gives the focus back from the bar once none of its menus is open or
// highlighted; gone as soon as the focus is elsewhere.
class MenuBarFocus : public QObject {
 public:
  MenuBarFocus(QMenuBar& bar, QWidget* back_to)
      : QObject(&bar), bar_(bar), back_to_(back_to) {
    bar.installEventFilter(this);
    for (QAction* action : bar.actions()) {
      if (QMenu* menu = action->menu()) menu->installEventFilter(this);
    }
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Hide:
      case QEvent::KeyPress:
      case QEvent::MouseButtonRelease:
      case QEvent::FocusOut:
        // Once the bar has dealt with it.
        QTimer::singleShot(0, this, [this] { GiveBackWhenLeft(); });
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void GiveBackWhenLeft() {
    // The window's own focus, which a box the menu opened leaves there.
    if (bar_.window()->focusWidget() == &bar_) {
      if (bar_.activeAction() || QApplication::activePopupWidget()) return;
      if (back_to_) back_to_->setFocus(Qt::MenuBarFocusReason);
    }
    deleteLater();
  }

  QMenuBar& bar_;
  QPointer<QWidget> back_to_;
};

// Watches the window's native window for the focus going to one of its
// popups and coming back from it, and keeps both from the toolkit's
// accessibility bridge: for the window's focus changes, that is all the
// toolkit does with them (the widgets' own focus is told apart).
class PopupFocusFilter : public QObject {
 public:
  explicit PopupFocusFilter(QWidget& window)
      : QObject(&window), window_(window) {
    window.installEventFilter(this);
    Watch();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_) {
      if (event->type() == QEvent::Show ||
          event->type() == QEvent::WinIdChange) {
        Watch();
      } else if (event->type() == QEvent::WindowDeactivate) {
        in_popup_ = false;  // left for another window: its return is told
      }
      return false;
    }
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason) {
      in_popup_ = true;
      return true;
    }
    if (event->type() == QEvent::FocusIn && in_popup_) {
      in_popup_ = false;
      return true;
    }
    return false;
  }

 private:
  void Watch() {
    QWindow* handle = window_.windowHandle();
    if (!handle || handle == watched_) return;
    handle->installEventFilter(this);
    watched_ = handle;
  }

  QWidget& window_;
  QPointer<QWindow> watched_;
  bool in_popup_ = false;
};

}  // namespace

void KeepOpenWhileAltHeld(QMenu& menu) { new HeldAltFilter(menu); }

void OpenMenuBarByKey(QMenuBar& bar) {
  QAction* first = bar.actions().value(0);
  QMenu* menu = first ? first->menu() : nullptr;
  if (!menu) return;
  QWidget* focused = QApplication::focusWidget();
  bar.setActiveAction(first);
  for (QAction* item : menu->actions()) {
    if (item->isEnabled() && !item->isSeparator()) {
      menu->setActiveAction(item);
      break;
    }
  }
  if (focused && focused != &bar) {
    bar.setFocus(Qt::MenuBarFocusReason);
    new MenuBarFocus(bar, focused);
  }
}

void KeepMenusFromReactivatingTheWindow(QWidget& window) {
  new PopupFocusFilter(window);
}

void TellParentItemWhenClosed(QMenu& submenu) {
  QObject::connect(&submenu, &QMenu::aboutToHide, &submenu, [&submenu] {
    // Once it is hidden: a choice in it closes the parent too.
    QTimer::singleShot(0, &submenu, [&submenu] {
      auto* parent = qobject_cast<QMenu*>(submenu.parentWidget());
      if (!parent || !parent->isVisible() ||
          parent->activeAction() != submenu.menuAction()) {
        return;
      }
      QAccessibleEvent focus(parent, QAccessible::Focus);
      focus.setChild(
          static_cast<int>(parent->actions().indexOf(submenu.menuAction())));
      QAccessible::updateAccessibility(&focus);
    });
  });
}

}  // namespace tallyvane
