// Windows: the clipboard's UTF-16 text, its length found before anything is
// copied. The limit counts UTF-16 units, so that it is the same number of
// characters for a number as on every other system.
#include <windows.h>

#include <QString>

#include "platform/clipboard/clipboard_text.h"

namespace tallyvane {

std::optional<ClipboardText> ReadSystemClipboard(std::size_t limit) {
  if (!OpenClipboard(nullptr)) return std::nullopt;  // held: the toolkit's
  ClipboardText read;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* text = static_cast<const char16_t*>(GlobalLock(data))) {
      // Up to the first NUL, within what the system says it holds, and
      // never past one unit over the limit.
      const std::size_t most = GlobalSize(data) / sizeof(char16_t);
      std::size_t length = 0;
      while (length < most && length <= limit && text[length] != u'\0') {
        ++length;
      }
      if (length > limit) {
        read.result = ClipboardText::Result::kTooLarge;
      } else {
        read.utf8 = QString::fromUtf16(text, qsizetype(length)).toStdString();
      }
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return read;
}

}  // namespace tallyvane
