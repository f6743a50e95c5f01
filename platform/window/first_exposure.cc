#include "platform/window/first_exposure.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace tallyvane {

namespace {

// Watches the widget for its native window (made when it is first shown)
// and that window for its first exposure.
class FirstExposureWatch : public QObject {
 public:
  FirstExposureWatch(QWidget* window, const char* name,
                     std::function<void(QWidget*)> action,
                     std::function<void(QWidget*)> shown)
      : QObject(window),
        window_(window),
        action_(std::move(action)),
        shown_(std::move(shown)) {
    setObjectName(QLatin1String(name));
    window->installEventFilter(this);
    if (QWindow* handle = window->windowHandle()) {
      handle->installEventFilter(this);
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    QWindow* handle = window_->windowHandle();
    if (watched == window_ && event->type() == QEvent::Show) {
      if (handle) handle->installEventFilter(this);
      if (shown_) shown_(window_);
    } else if (event->type() == QEvent::Expose && handle && watched == handle &&
               handle->isExposed()) {
      window_->removeEventFilter(this);
      handle->removeEventFilter(this);
      deleteLater();
      // The window system's own event is still being delivered: what the
      // action asks of the window follows it.
      action_(window_);
    }
    return false;
  }

 private:
  QWidget* window_;
  std::function<void(QWidget*)> action_;
  std::function<void(QWidget*)> shown_;
};

}  // namespace

void WhenFirstExposed(QWidget* window, const char* name,
                      std::function<void(QWidget*)> action,
                      std::function<void(QWidget*)> shown) {
  if (window->findChild<QObject*>(QLatin1String(name),
                                  Qt::FindDirectChildrenOnly)) {
    return;
  }
  new FirstExposureWatch(window, name, std::move(action), std::move(shown));
}

}  // namespace tallyvane
