// The clipboard on Windows: a text another program put there is refused
// over the limit by the size the system tells, and read whole within it.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "platform/clipboard/clipboard_text.h"

namespace tallyvane {
namespace {

// The clipboard holds `text` as another program leaves it: through the
// system's own calls, not the toolkit's.
void PutOnClipboard(const std::u16string& text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  ASSERT_TRUE(EmptyClipboard());
  const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
  HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes);
  ASSERT_NE(data, nullptr);
  std::memcpy(GlobalLock(data), text.c_str(), bytes);
  GlobalUnlock(data);
  ASSERT_NE(SetClipboardData(CF_UNICODETEXT, data), nullptr);
  CloseClipboard();
}

TEST(ClipboardTextWinTest, RefusedOverTheLimitByItsSize) {
  PutOnClipboard(u"12345678");  // 18 bytes with its end
  const ClipboardText small = ReadClipboardText(16);
  EXPECT_EQ(small.result, ClipboardText::Result::kTooLarge);
  EXPECT_TRUE(small.utf8.empty());
  const ClipboardText whole = ReadClipboardText(64);
  EXPECT_EQ(whole.result, ClipboardText::Result::kText);
  EXPECT_EQ(whole.utf8, "12345678");
}

}  // namespace
}  // namespace tallyvane
