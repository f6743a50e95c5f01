#include "platform/window/frame_offers.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace tallyvane {

namespace {

constexpr char kKindProperty[] = "tallyvaneFrameKind";

// How long a window manager may take to minimise the rest of a box's family
// after the box: some minimise a window together with its transients, and
// the transients with the window, in either order.
constexpr int kFamilySettleMs = 150;

class FrameGuard : public QObject {
 public:
  FrameGuard(QWidget& window, FrameKind kind)
      : QObject(&window), window_(&window), kind_(kind) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    if (event->type() == QEvent::Show) {
      // The native window exists now and is mapped right after this event.
      TellWindowSystemFrameOffers(*window_, kind_);
    } else if (event->type() == QEvent::WindowStateChange) {
      const Qt::WindowStates states = window_->windowState();
      if (states & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        // Not while the toolkit is still delivering the change.
        QTimer::singleShot(0, this, [this] { Restore(); });
      } else if (kind_ == FrameKind::kBox && (states & Qt::WindowMinimized)) {
        QTimer::singleShot(kFamilySettleMs, this, [this] { Restore(); });
      }
    }
    return false;
  }

 private:
  // Back to its own size and place. A box comes back in front, with the
  // window it blocks: that window takes no clicks while the box is open, so
  // neither goes away while the other stays (a disabled owner cannot be
  // minimised on Windows either).
  void Restore() {
    const Qt::WindowStates states = window_->windowState();
    const Qt::WindowStates unwanted =
        Qt::WindowMaximized | Qt::WindowFullScreen |
        (kind_ == FrameKind::kBox ? Qt::WindowMinimized : Qt::WindowNoState);
    if (!window_->isVisible() || !(states & unwanted)) return;
    window_->setWindowState(states & ~unwanted);
    if (kind_ != FrameKind::kBox) return;
    const QWindow* handle = window_->windowHandle();
    if (QWindow* owner = handle ? handle->transientParent() : nullptr;
        owner && (owner->windowStates() & Qt::WindowMinimized)) {
      owner->setWindowStates(owner->windowStates() & ~Qt::WindowMinimized);
    }
    window_->raise();
    window_->activateWindow();
  }

  QWidget* window_;
  FrameKind kind_;
};

// The toolkit writes its own idea of a window's frame again whenever the
// window's flags change (keep-above does): each time, ours goes back on.
class OffersKeeper : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message,
                         qintptr*) override {
    if (QWidget* window = WindowWithOffersRewritten(type, message)) {
      TellFrameOffersAgain(*window);
    }
    return false;
  }
};

}  // namespace

void KeepFrameOfKind(QWidget& window, FrameKind kind) {
  static OffersKeeper* keeper = [] {
    auto* k = new OffersKeeper;
    QCoreApplication::instance()->installNativeEventFilter(k);
    return k;
  }();
  (void)keeper;
  window.setProperty(kKindProperty, static_cast<int>(kind));
  new FrameGuard(window, kind);
}

void TellFrameOffersAgain(QWidget& window) {
  const QVariant kind = window.property(kKindProperty);
  if (kind.isValid() && window.internalWinId()) {
    TellWindowSystemFrameOffers(window, static_cast<FrameKind>(kind.toInt()));
  }
}

}  // namespace tallyvane
