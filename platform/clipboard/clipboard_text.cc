#include "platform/clipboard/clipboard_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace tallyvane {

ClipboardText ReadClipboardText(std::size_t limit) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // The program's own text is in its hands already; asking the system for
  // it would have the program wait on itself.
  if (!clipboard->ownsClipboard()) {
    if (std::optional<ClipboardText> read = ReadSystemClipboard(limit)) {
      return *std::move(read);
    }
  }
  const QString text = clipboard->text();
  // Its size as UTF-8, the form the clipboard gives text in, before it is
  // made.
  std::size_t bytes = 0;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (c.isHighSurrogate()) {
      bytes += 4;  // with the low surrogate after it
    } else if (!c.isLowSurrogate()) {
      bytes += u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
    }
    if (bytes > limit) return {ClipboardText::Result::kTooLarge, {}};
  }
  return {ClipboardText::Result::kText, text.toStdString()};
}

}  // namespace tallyvane
