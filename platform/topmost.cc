#include "platform/topmost.h"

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

void ApplyFlag(QWidget* window, bool on) {
  if (QWindow* handle = window->windowHandle(); handle && window->isVisible()) {
    // Changing the flag on the live window keeps it mapped where it is;
    // QWidget::setWindowFlag would hide and re-create it.
    handle->setFlag(Qt::WindowStaysOnTopHint, on);
  } else {
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
  }
}

}  // namespace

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
