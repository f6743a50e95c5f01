// Answers the program's modal boxes without blocking a test: every box that
// opens is recorded (title, text, icon, buttons, and whether the calculator
// window was topmost meanwhile) and then closed with `close_with`.
#ifndef TALLYVANE_TESTS_SUPPORT_MODAL_WATCHER_H_
#define TALLYVANE_TESTS_SUPPORT_MODAL_WATCHER_H_

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <vector>

#include "platform/window/topmost.h"

namespace tallyvane {

struct SeenBox {
  QString object_name;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  bool owner_topmost = true;  // the watched window, while the box was open
  bool owned = false;  // the watched window is the box's transient parent
};

class ModalWatcher {
 public:
  // `owner` is the window whose topmost state is recorded. `answer` closes
  // the box; by default it clicks the box's first button.
  explicit ModalWatcher(QWidget* owner,
                        std::function<void(QDialog*)> answer = nullptr)
      : owner_(owner), answer_(std::move(answer)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(5);
  }

  const std::vector<SeenBox>& Seen() const { return seen_; }

 private:
  void Poll() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    SeenBox box;
    box.object_name = dialog->objectName();
    box.title = dialog->windowTitle();
    box.owner_topmost = owner_ && IsTopmost(owner_);
    box.owned =
        owner_ && dialog->windowHandle() &&
        dialog->windowHandle()->transientParent() == owner_->windowHandle();
    if (auto* mb = qobject_cast<QMessageBox*>(dialog)) {
      box.text = mb->text();
      box.icon = mb->icon();
      for (QAbstractButton* b : mb->buttons()) box.buttons << b->text();
    }
    seen_.push_back(box);
    if (answer_) {
      answer_(dialog);
    } else if (auto* mb = qobject_cast<QMessageBox*>(dialog);
               mb && !mb->buttons().isEmpty()) {
      mb->buttons().first()->click();
    } else {
      dialog->done(0);
    }
  }

  QWidget* owner_;
  std::function<void(QDialog*)> answer_;
  QTimer timer_;
  std::vector<SeenBox> seen_;
};

}  // namespace tallyvane

#endif  // TALLYVANE_TESTS_SUPPORT_MODAL_WATCHER_H_
