// A register display: a read-only text box that shows exactly one line.
//
// Right-aligned, wrapping long texts so that only their first line shows, no
// scroll bars, white with a sunken border (in the text colours of a palette
// the user chose, such as a dark one). The text can be selected with the
// mouse or keyboard and copied, as in any read-only field; the display is
// never a tab stop.
//
// A register text has no length limit, and the display keeps no copy of it:
// it is shown from a source that gives any part of it. Only its beginning,
// as much as can fill the one visible line many times over, is laid out, so
// a change to a long text costs the same as to a short one; a selection that
// reaches the end of what is laid out copies the text to its real end.
// Its context menu opens by the mouse, the Menu key or Shift+F10.
#ifndef TALLYVANE_PLATFORM_CONTROLS_REGISTER_DISPLAY_H_
#define TALLYVANE_PLATFORM_CONTROLS_REGISTER_DISPLAY_H_

#include <QPlainTextEdit>
#include <QString>
#include <functional>
#include <utility>

class QMenu;

namespace tallyvane {

class RegisterDisplay : public QPlainTextEdit {
  Q_OBJECT
  Q_PROPERTY(QString text READ Text WRITE SetText)

 public:
  // How many characters of a text are laid out, from its beginning: more
  // than one line of the display can ever hold, whatever its font, so the
  // first line of a longer text is the same as that of this much of it.
  static constexpr qsizetype kLaidOut = 512;

  explicit RegisterDisplay(QWidget* parent = nullptr);

  // Gives `count` characters of the text from `from` on (fewer at its end).
  using TextSource = std::function<QString(qsizetype from, qsizetype count)>;

  // The text is now `length` characters long, read from `source`.
  void Show(qsizetype length, TextSource source);
  // Shows `text`, which the display then holds itself.
  void SetText(const QString& text);
  // The whole text.
  QString Text() const;

  // The selected part of the text (empty when nothing is selected).
  QString SelectedText() const;

  // Takes its colours from the application's palette as it now is. The
  // toolkit tells a child of a change only where a role it does not set
  // itself changed, so the window calls this at every change of the
  // application's palette.
  void FollowApplicationPalette();

  // Lets the window add its commands to the text box's own context menu
  // (which holds Copy and Select All) each time it opens.
  void SetMenuCommands(std::function<void(QMenu&)> add_commands) {
    add_commands_ = std::move(add_commands);
  }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // Shift+F10 opens the context menu, as the Menu key does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FitOneLine();

  qsizetype length_ = 0;
  TextSource source_;
  QString shown_;  // the beginning of the text that the document holds
  std::function<void(QMenu&)> add_commands_;
};

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_CONTROLS_REGISTER_DISPLAY_H_
