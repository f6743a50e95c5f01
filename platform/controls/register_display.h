// A register display: a read-only text box that shows exactly one line.
//
// Right-aligned, wrapping long texts so that only their first line shows, no
// scroll bars, white with a sunken border. Text() gives back exactly what
// SetText() was given. The text can be selected with the mouse or keyboard
// and copied, as in any read-only field; the display is never a tab stop.
//
// A register text has no length limit. Only its beginning, as much as can
// fill the one visible line many times over, is laid out; appending to or
// cutting a long text costs the same as for a short one, and a selection
// that reaches the end of what is laid out copies the text to its real end.
// Its context menu opens by the mouse, the Menu key or Shift+F10.
#ifndef TALLYVANE_PLATFORM_CONTROLS_REGISTER_DISPLAY_H_
#define TALLYVANE_PLATFORM_CONTROLS_REGISTER_DISPLAY_H_

#include <QPlainTextEdit>
#include <QString>
#include <functional>

class QMenu;

namespace tallyvane {

class RegisterDisplay : public QPlainTextEdit {
  Q_OBJECT
  Q_PROPERTY(QString text READ Text WRITE SetText)

 public:
  explicit RegisterDisplay(QWidget* parent = nullptr);

  const QString& Text() const { return text_; }
  void SetText(const QString& text);
  void Append(const QString& text);
  void Truncate(qsizetype length);

  // The selected part of the text (empty when nothing is selected).
  QString SelectedText() const;

  // Adds the window's own commands to the context menu (Copy and Select
  // All) each time it opens.
  void SetMenuCommands(std::function<void(QMenu&)> add_commands) {
    add_commands_ = std::move(add_commands);
  }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // Shift+F10 opens the context menu, as the Menu key does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FitOneLine();
  // Lays out the beginning of the text anew where it changed.
  void ShowText();

  QString text_;
  QString shown_;  // the beginning of text_ that the document holds
  std::function<void(QMenu&)> add_commands_;
};

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_CONTROLS_REGISTER_DISPLAY_H_
