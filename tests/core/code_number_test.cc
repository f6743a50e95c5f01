// Numbers as code writes them: pasted, and copied in each form and pasted
// back.
#include "tests/core/calc_core_fixture.h"

namespace tallyvane {
namespace {

// Numbers pasted as code writes them: what X shows, or "" for a refusal.
struct CodePaste {
  int mode;  // 0 Dec, 1 Hex
  const char* pasted;
  const char* shown;
};

TEST_F(CalcCoreTest, PastesNumbersAsCodeWritesThem) {
  const CodePaste cases[] = {
      {0, "0x1F", "31"},
      {0, "0X1f", "31"},
      {0, "0b1010", "10"},
      {0, "0B1010", "10"},
      {0, "0o17", "15"},
      {1, "0o17", "F"},
      {1, "0x1F", "1F"},
      {0, "1'000'000", "1000000"},
      {0, "1_000", "1000"},
      {1, "0xFFFF_FFFF", "FFFFFFFF"},
      {0, "0xFFFFFFFF", "-1"},
      {0, "4294967295u", "-1"},
      {0, "-0x10", "-16"},
      {0, "+0x10", "16"},
      {0, "-0xFFFFFFFF", "1"},
      {0, "-0x80000000", "-2147483648"},
      // In Hex a sign alone makes code: the pattern, negated for "-", of
      // up to 8 significant digits. Dec keeps a signed number's text.
      {1, "-1", "FFFFFFFF"},
      {1, "-FF", "FFFFFF01"},
      {1, "+FF", "FF"},
      {1, "-0x1", "FFFFFFFF"},
      {1, "-00000000FF", "FFFFFF01"},
      {1, "-80000000", "80000000"},
      {1, "-100000000", ""},
      {1, "+", ""},
      {0, "+12", "+12"},
      {0, "-007", "-007"},
      {0, "-4294967295", ""},
      {0, "3000000000u", "-1294967296"},
      {0, "17u", "17"},
      {0, "17U", "17"},
      {0, "17ul", "17"},
      {0, "17lu", "17"},
      {0, "17ull", "17"},
      {0, "17llu", "17"},
      {0, "17l", "17"},
      {0, "17ll", "17"},
      {0, "17ULL", "17"},
      {0, "17LLU", "17"},
      {0, "17uL", "17"},
      {0, "17L", "17"},
      {1, "1Fu", "1F"},
      {0, "0x1Fu", "31"},
      // In Hex, 0b is two digits, as a hex dump writes them.
      {1, "0B1A", "0B1A"},
      {1, "0b1010", "0b1010"},
      // Bare numbers keep their text as pasted.
      {0, "007", "007"},
      {1, "$1a", "1a"},
      // Refused: separators not between two digits, suffixes C does not
      // have, digits outside the base, more than 32 bits, no digits.
      {0, "1__0", ""},
      {0, "_1", ""},
      {0, "1_", ""},
      {0, "0x_1F", ""},
      {0, "1'", ""},
      {0, "17lul", ""},
      {0, "17lL", ""},
      {0, "17uu", ""},
      {0, "0b102", ""},
      {0, "0o8", ""},
      {0, "0x1G", ""},
      {0, "0x100000000", ""},
      {0, "4294967296u", ""},
      {0, "0x", ""},
      {0, "u", ""},
      {0, "-u", ""},
      {0, "1.5u", ""},
      {0, "0x1'_F", ""},
  };
  for (const CodePaste& c : cases) {
    core.Reset();
    Keys({c.mode == 0 ? "DEC" : "HEX"});
    const bool entered =
        core.Paste(c.pasted) == CalcCore::PasteResult::kEntered;
    EXPECT_EQ(entered, *c.shown != '\0') << c.pasted;
    EXPECT_EQ(view.regs()[0], entered ? c.shown : "0") << c.pasted;
  }
}

// A pasted code number is the first digit of a number: it lifts as one,
// and typing goes on after it.
TEST_F(CalcCoreTest, CodePasteLiftsAndTypingGoesOn) {
  Keys({"DEC", "7", "ENT", "8", "+", "V:0x10", "5"});
  EXPECT_EQ(view.regs(), (Regs{"165", "15", "0", "0"}));
  EXPECT_EQ(Flags(), "-I-");
}

// Every form X copies in pastes back in Dec as the same value, and the
// 0x form in Hex too.
TEST(CodeNumberTest, CopyFormsPasteBack) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(WriteCode(31, CodeForm::kHexadecimal), "0x0000001F");
  EXPECT_EQ(WriteCode(-1, CodeForm::kUnsigned), "4294967295u");
  EXPECT_EQ(WriteCode(-1, CodeForm::kSigned), "-1");
  EXPECT_EQ(WriteCode(5, CodeForm::kBinary),
            "0b00000000000000000000000000000101");
  for (const std::int32_t value : {0, 1, -1, 7, kMin, kMax, -123456}) {
    for (int f = 0; f < kCodeFormCount; ++f) {
      const std::string text = WriteCode(value, static_cast<CodeForm>(f));
      std::int32_t back = 0;
      if (ReadCodeNumber(text, Base::kDecimal, back) == CodeRead::kNotCode) {
        back = ReadValue(text, Base::kDecimal);  // the signed form is bare
      }
      EXPECT_EQ(back, value) << text;
    }
    std::int32_t back = 0;
    const std::string hex = WriteCode(value, CodeForm::kHexadecimal);
    ASSERT_EQ(ReadCodeNumber(hex, Base::kHexadecimal, back), CodeRead::kRead);
    EXPECT_EQ(back, value) << hex;
  }
}

}  // namespace
}  // namespace tallyvane
