#include "platform/window/topmost.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/window/first_exposure.h"
#include "platform/window/frame_offers.h"

namespace tallyvane {

namespace {

// The windows the program wants topmost, and how many modal boxes are open.
std::vector<QPointer<QWidget>>& TopmostWindows() {
  static std::vector<QPointer<QWidget>> windows;
  return windows;
}
int modal_depth = 0;

// Whether `window` should be topmost now.
bool IsWanted(QWidget* window) {
  if (modal_depth > 0) return false;
  for (const QPointer<QWidget>& w : TopmostWindows()) {
    if (w == window) return true;
  }
  return false;
}

void ApplyFlag(QWidget* window, bool on) {
  if (QWindow* handle = window->windowHandle();
      handle && window->isVisible() && handle->isExposed()) {
    // Changing the flag on the live window keeps it mapped where it is;
    // QWidget::setWindowFlag would hide and re-create it.
    handle->setFlag(Qt::WindowStaysOnTopHint, on);
    // The toolkit wrote its own idea of the frame with the flag.
    TellFrameOffersAgain(*window);
    return;
  }
  // Some window managers (icewm) hold on to a keep-above state that a window
  // had before it was mapped and ignore later requests to drop it. So the
  // state is asked for only once the window is on the screen, as wanted by
  // then.
  if (on) {
    WhenFirstExposed(window, "ApplyTopmostWhenExposed",
                     [](QWidget* shown) { ApplyFlag(shown, IsWanted(shown)); });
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
