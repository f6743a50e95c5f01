// A register display: a read-only text box that shows exactly one line.
//
// Right-aligned, wrapping long texts so that only their first line shows, no
// scroll bars, white with a sunken border. Text() gives back exactly what
// SetText() was given. The text can be selected with the mouse or keyboard
// and copied, as in any read-only field; the display is never a tab stop.
#ifndef TALLYVANE_PLATFORM_REGISTER_DISPLAY_H_
#define TALLYVANE_PLATFORM_REGISTER_DISPLAY_H_

#include <QPlainTextEdit>
#include <QString>

namespace tallyvane {

class RegisterDisplay : public QPlainTextEdit {
  Q_OBJECT
  Q_PROPERTY(QString text READ Text WRITE SetText)

 public:
  explicit RegisterDisplay(QWidget* parent = nullptr);

  const QString& Text() const { return text_; }
  void SetText(const QString& text);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FitOneLine();

  QString text_;
};

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_REGISTER_DISPLAY_H_
