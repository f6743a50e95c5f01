// The command keys of a window: Ctrl+C and Ctrl+Insert (copy), Ctrl+V and
// Shift+Insert (paste), Backspace, Ctrl+Z (undo), Ctrl+Y and Ctrl+Shift+Z
// (redo), F5 and F6 (the Hex and Dec modes) and F9 (change sign). They are
// taken before the focused control sees them, wherever the focus is in the
// window, and consumed.
#ifndef TALLYVANE_PLATFORM_KEYS_EDIT_KEYS_H_
#define TALLYVANE_PLATFORM_KEYS_EDIT_KEYS_H_

#include <QObject>
#include <functional>

class QWidget;

namespace tallyvane {

enum class EditKey {
  kCopy,
  kPaste,
  kBackspace,
  kUndo,
  kRedo,
  kHexMode,
  kDecMode,
  kChangeSign
};

class EditKeys : public QObject {
 public:
  // Installs itself on the application; `handler` gets each key.
  EditKeys(QWidget* window, std::function<void(EditKey)> handler);
  ~EditKeys() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  std::function<void(EditKey)> handler_;
};

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_KEYS_EDIT_KEYS_H_
