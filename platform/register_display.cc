#include "platform/register_display.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPalette>
#include <QTextDocument>
#include <QTextOption>

namespace tallyvane {

RegisterDisplay::RegisterDisplay(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse |
                          Qt::TextSelectableByKeyboard);
  setUndoRedoEnabled(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setFocusPolicy(Qt::ClickFocus);
  setTabChangesFocus(true);
  // A number has no spaces: it must break anywhere to wrap at all.
  QTextOption option(Qt::AlignRight);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  document()->setDefaultTextOption(option);
  document()->setDocumentMargin(1);
  QPalette p = palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Window, Qt::white);  // the margins around one line
  p.setColor(QPalette::Text, Qt::black);
  setPalette(p);
  setBackgroundVisible(false);
  setAutoFillBackground(true);
}

void RegisterDisplay::SetText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  setPlainText(text);
}

void RegisterDisplay::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  FitOneLine();
}

void RegisterDisplay::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitOneLine();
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
