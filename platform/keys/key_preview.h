// Key preview: a window sees every character typed into it before the
// focused control does, and may consume it.
//
// Only plain typed characters count (no Ctrl, Alt or Meta chords, which
// belong to menus and shortcuts), and only while the window itself is the
// active one: characters typed into a menu or a modal box are not seen.
#ifndef TALLYVANE_PLATFORM_KEYS_KEY_PREVIEW_H_
#define TALLYVANE_PLATFORM_KEYS_KEY_PREVIEW_H_

#include <QObject>
#include <functional>

class QWidget;

namespace tallyvane {

class KeyPreview : public QObject {
 public:
  // `handler` gets each character typed into `window` and returns true to
  // consume it. Installs itself on the application.
  KeyPreview(QWidget* window, std::function<bool(QChar)> handler);
  ~KeyPreview() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  std::function<bool(QChar)> handler_;
};

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_KEYS_KEY_PREVIEW_H_
