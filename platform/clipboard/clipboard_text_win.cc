// Windows: the clipboard's UTF-16 text, its size asked of the system
// before anything is copied.
#include <windows.h>

#include <QString>

#include "platform/clipboard/clipboard_text.h"

namespace tallyvane {

std::optional<ClipboardText> ReadSystemClipboard(std::size_t limit) {
  if (!OpenClipboard(nullptr)) return std::nullopt;  // held: the toolkit's
  ClipboardText read;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    const SIZE_T bytes = GlobalSize(data);
    if (bytes > limit) {
      read.result = ClipboardText::Result::kTooLarge;
    } else if (const auto* text =
                   static_cast<const char16_t*>(GlobalLock(data))) {
      // Up to the first NUL, within what the system says it holds.
      const std::size_t most = bytes / sizeof(char16_t);
      std::size_t length = 0;
      while (length < most && text[length] != u'\0') ++length;
      read.utf8 = QString::fromUtf16(text, qsizetype(length)).toStdString();
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return read;
}

}  // namespace tallyvane
