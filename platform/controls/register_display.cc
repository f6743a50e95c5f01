#include "platform/controls/register_display.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>

#include "platform/controls/contrast.h"

namespace tallyvane {

RegisterDisplay::RegisterDisplay(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse |
                          Qt::TextSelectableByKeyboard);
  setUndoRedoEnabled(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Sunken: darker at the top and left, lighter at the bottom and right.
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setFocusPolicy(Qt::ClickFocus);
  setTabChangesFocus(true);
  // A number has no spaces: it must break anywhere to wrap at all.
  QTextOption option(Qt::AlignRight);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  document()->setDefaultTextOption(option);
  document()->setDocumentMargin(1);
  FollowApplicationPalette();
  setBackgroundVisible(false);
  setAutoFillBackground(true);
}

void RegisterDisplay::paintEvent(QPaintEvent* event) {
  QPlainTextEdit::paintEvent(event);
  if (!hasFocus()) return;
  // The focus shows as a frame around the text, not only as its caret, in
  // the selection colour where it stands out against the text's ground.
  QPainter painter(viewport());
  const QColor ground = palette().color(QPalette::Base);
  painter.setPen(StandingOut(palette().color(QPalette::Highlight), QColor(),
                             {&ground, 1}));
  painter.drawRect(viewport()->rect().adjusted(0, 0, -1, -1));
}

void RegisterDisplay::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  viewport()->update();
}

void RegisterDisplay::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  viewport()->update();
}

void RegisterDisplay::Show(qsizetype length, TextSource source) {
  length_ = length;
  source_ = std::move(source);
  const QString wanted = source_ ? source_(0, kLaidOut) : QString();
  if (wanted == shown_) {
    // The laid-out beginning is the same: nothing visible changed, but the
    // display is repainted all the same, as for any new text.
    viewport()->update();
    return;
  }
  shown_ = wanted;
  setPlainText(shown_);
}

void RegisterDisplay::SetText(const QString& text) {
  Show(text.size(), [text](qsizetype from, qsizetype count) {
    return text.mid(from, count);
  });
}

QString RegisterDisplay::Text() const {
  return source_ ? source_(0, length_) : QString();
}

QString RegisterDisplay::SelectedText() const {
  const QTextCursor cursor = textCursor();
  if (!cursor.hasSelection()) return QString();
  qsizetype end = cursor.selectionEnd();
  // A selection to the end of what is laid out means the end of the text.
  if (end >= shown_.size()) end = length_;
  return source_(cursor.selectionStart(), end - cursor.selectionStart());
}

QMimeData* RegisterDisplay::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  data->setText(SelectedText());
  return data;
}

void RegisterDisplay::contextMenuEvent(QContextMenuEvent* event) {
  // As the text box's own menu opens: a popup that deletes itself.
  QMenu* menu = createStandardContextMenu(event->pos());
  menu->setAttribute(Qt::WA_DeleteOnClose);
  if (add_commands_) add_commands_(*menu);
  // Closed without a choice, the menu leaves the focus where it was, which
  // the toolkit does not tell a screen reader: it is told, so that the
  // reader says the display the user is back on.
  connect(menu, &QMenu::aboutToHide, this, [this] {
    QTimer::singleShot(0, this, [this] {
      if (!hasFocus() || QApplication::activePopupWidget()) return;
      QAccessibleEvent focus(this, QAccessible::Focus);
      QAccessible::updateAccessibility(&focus);
    });
  });
  menu->popup(event->globalPos());
  if (event->reason() == QContextMenuEvent::Keyboard) {
    // Opened by a key, it starts on its first item, as a menu of the menu
    // bar does: a screen reader says that the menu is open and where.
    for (QAction* item : menu->actions()) {
      if (!item->isSeparator() && item->isEnabled() && item->isVisible()) {
        menu->setActiveAction(item);
        break;
      }
    }
  }
}

void RegisterDisplay::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  if (event->key() == Qt::Key_F10 && mods == Qt::ShiftModifier) {
    // Where the Menu key would open it: at the text cursor.
    const QPoint at = cursorRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at,
                           viewport()->mapToGlobal(at));
    contextMenuEvent(&menu);
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void RegisterDisplay::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  FitOneLine();
}

void RegisterDisplay::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitOneLine();
}

// Black on white, as the calculator was designed, while the palette is a
// light one (the style's own, a light theme); a dark or high-contrast
// palette the user chose gives its text colours instead, as to every other
// text field.
void RegisterDisplay::FollowApplicationPalette() {
  const QPalette chosen = QApplication::palette();
  const bool own = chosen.color(QPalette::Base).lightnessF() >= 0.5 &&
                   chosen.color(QPalette::Text).lightnessF() < 0.5;
  // Only these roles are the display's own: the others follow the
  // application's palette, whose change then reaches the display.
  QPalette p;
  const QColor base = own ? QColor(Qt::white) : chosen.color(QPalette::Base);
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::Window, base);  // the margins around one line
  p.setColor(QPalette::Text,
             own ? QColor(Qt::black) : chosen.color(QPalette::Text));
  const QPalette& now = palette();
  if (now.color(QPalette::Base) != base ||
      now.color(QPalette::Window) != base ||
      now.color(QPalette::Text) != p.color(QPalette::Text)) {
    setPalette(p);
  }
}

// Shrinks the visible area to one line, centred, so that the further lines
// of a wrapped text stay hidden below it.
void RegisterDisplay::FitOneLine() {
  const int frame = frameWidth();
  const int inner = height() - 2 * frame;
  const int line =
      fontMetrics().lineSpacing() + 2 * int(document()->documentMargin());
  const int spare = inner > line ? inner - line : 0;
  setViewportMargins(0, spare / 2, 0, spare - spare / 2);
}

}  // namespace tallyvane
