#include "platform/topmost.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace tallyvane {

namespace {

// The windows the program wants topmost, and how many modal boxes are open.
std::vector<QPointer<QWidget>>& TopmostWindows() {
  static std::vector<QPointer<QWidget>> windows;
  return windows;
}
int modal_depth = 0;

void ApplyFlag(QWidget* window, bool on);

// Some window managers (icewm) hold on to a keep-above state that a window
// had before it was mapped and ignore later requests to drop it. So the
// state is asked for only once the window is on the screen: this waits for
// the window's first exposure and then applies what is wanted by then.
class ApplyWhenExposed : public QObject {
 public:
  static constexpr const char* kName = "ApplyWhenExposed";

  explicit ApplyWhenExposed(QWidget* window)
      : QObject(window), window_(window) {
    setObjectName(QLatin1String(kName));
    window->installEventFilter(this);
    if (QWindow* handle = window->windowHandle())
      handle->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Show) {
      if (QWindow* handle = window_->windowHandle()) {
        handle->installEventFilter(this);
      }
    } else if (event->type() == QEvent::Expose && window_->windowHandle() &&
               watched == window_->windowHandle() &&
               window_->windowHandle()->isExposed()) {
      QWidget* window = window_;
      deleteLater();
      window->removeEventFilter(this);
      window->windowHandle()->removeEventFilter(this);
      ApplyFlag(window, IsWanted(window));
    }
    return false;
  }

 private:
  static bool IsWanted(QWidget* window);
  QWidget* window_;
};

void ApplyFlag(QWidget* window, bool on) {
  if (QWindow* handle = window->windowHandle();
      handle && window->isVisible() && handle->isExposed()) {
    // Changing the flag on the live window keeps it mapped where it is;
    // QWidget::setWindowFlag would hide and re-create it.
    handle->setFlag(Qt::WindowStaysOnTopHint, on);
    return;
  }
  // Not on the screen yet: asked for once it is.
  if (on && !window->findChild<QObject*>(QLatin1String(ApplyWhenExposed::kName),
                                         Qt::FindDirectChildrenOnly)) {
    new ApplyWhenExposed(window);
  }
}

}  // namespace

bool ApplyWhenExposed::IsWanted(QWidget* window) {
  if (modal_depth > 0) return false;
  for (const QPointer<QWidget>& w : TopmostWindows()) {
    if (w == window) return true;
  }
  return false;
}

void SetTopmost(QWidget* window, bool topmost) {
  auto& windows = TopmostWindows();
  windows.erase(std::remove_if(windows.begin(), windows.end(),
                               [window](const QPointer<QWidget>& w) {
                                 return w.isNull() || w == window;
                               }),
                windows.end());
  if (topmost) windows.emplace_back(window);
  ApplyFlag(window, topmost && modal_depth == 0);
}

bool IsTopmost(const QWidget* window) {
  if (const QWindow* handle = window->windowHandle()) {
    return handle->flags().testFlag(Qt::WindowStaysOnTopHint);
  }
  return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void OwnModalBox(QWidget* box) {
  for (const QPointer<QWidget>& w : TopmostWindows()) {
    if (!w || !w->isVisible() || !w->windowHandle()) continue;
    box->winId();  // the box's native window, to hang it on
    if (QWindow* handle = box->windowHandle()) {
      handle->setTransientParent(w->windowHandle());
    }
    return;
  }
}

ModalScope::ModalScope() {
  if (modal_depth++ > 0) return;
  for (const QPointer<QWidget>& w : TopmostWindows()) {
    if (w) ApplyFlag(w, false);
  }
}

ModalScope::~ModalScope() {
  if (--modal_depth > 0) return;
  for (const QPointer<QWidget>& w : TopmostWindows()) {
    if (w) ApplyFlag(w, true);
  }
}

}  // namespace tallyvane
