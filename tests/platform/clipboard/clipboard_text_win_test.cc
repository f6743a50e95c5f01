// The clipboard on Windows: a text another program put there is refused
// over the limit, counted in characters as on every system, and read whole
// within it.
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

TEST(ClipboardTextWinTest, RefusedOverTheLimitInCharacters) {
  PutOnClipboard(u"12345678");
  const ClipboardText small = ReadClipboardText(7);
  EXPECT_EQ(small.result, ClipboardText::Result::kTooLarge);
  EXPECT_TRUE(small.utf8.empty());
  const ClipboardText whole = ReadClipboardText(8);
  EXPECT_EQ(whole.result, ClipboardText::Result::kText);
  EXPECT_EQ(whole.utf8, "12345678");
}

// The program's own limit: a number of 67,108,864 digits is taken, one
// more is refused.
TEST(ClipboardTextWinTest, TheLimitIsSixtyFourMebiCharacters) {
  std::u16string digits(kMaxPasteBytes, u'7');
  PutOnClipboard(digits);
  ClipboardText read = ReadClipboardText();
  EXPECT_EQ(read.result, ClipboardText::Result::kText);
  EXPECT_EQ(read.utf8.size(), kMaxPasteBytes);
  read = {};
  digits.push_back(u'7');
  PutOnClipboard(digits);
  EXPECT_EQ(ReadClipboardText().result, ClipboardText::Result::kTooLarge);
}

}  // namespace
}  // namespace tallyvane
