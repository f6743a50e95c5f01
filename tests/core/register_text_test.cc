// A register text reads as its whole text would, however it was made: in one
// piece, typed a character at a time, cut back, or with its sign turned.
#include "core/register_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tallyvane {
namespace {

// What the whole text gives, as "value" or "-" where it does not read.
std::string Expected(const std::string& text, Base base) {
  std::int32_t value = 0;
  return TryReadValue(text, base, value) ? std::to_string(value) : "-";
}

std::string Read(const RegisterText& text, Base base) {
  std::int32_t value = 0;
  return text.TryRead(base, value) ? std::to_string(value) : "-";
}

RegisterText Typed(const std::string& text) {
  RegisterText typed;
  for (const char c : text) typed = typed.Appended(std::string(1, c));
  return typed;
}

std::string SignTurned(const std::string& text) {
  const bool has_sign =
      !text.empty() && (text.front() == '-' || text.front() == '+');
  std::string turned = has_sign && text.front() == '-' ? "" : "-";
  turned.append(text, has_sign ? 1 : 0, std::string::npos);
  return turned;
}

TEST(RegisterTextTest, ReadsAsItsWholeText) {
  const char* const texts[] = {
      "0",
      "-2147483648",
      "2147483648",
      "  +007",
      "-0",
      "000",
      "0000000FFFFFFFF",
      "fF",
      "123456789",
      "-",
      "+",
      "   ",
      "",
      " 5",
      "0 5",
      "- 5",
      "+-5",
      "--5",
      "5 ",
      "A",
      "Overflow",
      "00-",
      "+0",
      "-00012",
      "  ",
      "1",
      "0000000000012",
      "99999999999",
      "１",
  };
  for (const std::string text : texts) {
    SCOPED_TRACE("\"" + text + "\"");
    const RegisterText whole(text);
    EXPECT_EQ(whole.Whole(), text);
    EXPECT_EQ(Typed(text).Whole(), text);
    const std::string turned = SignTurned(text);
    EXPECT_EQ(whole.SignTurned().Whole(), turned);
    for (const Base base : {Base::kDecimal, Base::kHexadecimal}) {
      EXPECT_EQ(Read(whole, base), Expected(text, base));
      EXPECT_EQ(Read(Typed(text), base), Expected(text, base));
      EXPECT_EQ(Read(whole.SignTurned(), base), Expected(turned, base));
      EXPECT_EQ(Read(whole.SignTurned().SignTurned(), base),
                Expected(SignTurned(turned), base));
      // Every beginning of it, cut back from the whole text and from one
      // that went on, reads as that beginning would.
      const RegisterText longer = Typed(text + "0 7");
      for (std::size_t n = 0; n <= text.size(); ++n) {
        const std::string part = text.substr(0, n);
        EXPECT_EQ(Read(whole.Truncated(n), base), Expected(part, base)) << n;
        EXPECT_EQ(Read(longer.Truncated(n), base), Expected(part, base)) << n;
        EXPECT_EQ(Read(longer.Truncated(n).Appended("1"), base),
                  Expected(part + "1", base))
            << n;
      }
    }
  }
}

TEST(RegisterTextTest, LongTextsReadByTheirEnd) {
  const std::string zeros(200000, '0');
  EXPECT_EQ(Read(RegisterText(zeros + "12"), Base::kDecimal), "12");
  EXPECT_EQ(Read(RegisterText("-" + zeros + "12"), Base::kDecimal), "-12");
  EXPECT_EQ(Read(Typed(zeros).Appended("FF"), Base::kHexadecimal), "255");
  EXPECT_EQ(Read(RegisterText(std::string(200000, '1')), Base::kDecimal), "-");
  EXPECT_EQ(Read(RegisterText(zeros + " 1"), Base::kDecimal), "-");
  // Cut back into the zeros and typed on.
  const RegisterText cut =
      RegisterText(zeros + "123").Truncated(10).Appended("5");
  EXPECT_EQ(Read(cut, Base::kDecimal), "5");
  EXPECT_EQ(cut.Whole(), std::string(10, '0') + "5");
}

TEST(RegisterTextTest, PartsComeFromEveryPieceOfAChain) {
  // Typed, cut back and typed on many times: the pieces stand on each
  // other, and any part of the text comes out as in one string.
  std::string expected = "-" + std::string(3000, '4');
  RegisterText text(expected);
  for (int i = 0; i < 200; ++i) {
    const std::size_t keep = expected.size() - 1 - i % 7;
    text = text.Truncated(keep).Appended(std::to_string(i));
    expected = expected.substr(0, keep) + std::to_string(i);
    if (i % 50 == 0) {
      text = text.SignTurned();
      expected = SignTurned(expected);
    }
  }
  ASSERT_EQ(text.size(), expected.size());
  EXPECT_TRUE(text.Whole() == expected);
  for (const std::size_t from : {std::size_t{0}, std::size_t{1},
                                 expected.size() / 2, expected.size() - 3}) {
    EXPECT_EQ(text.Part(from, 5), expected.substr(from, 5)) << from;
  }
  EXPECT_EQ(text.Part(expected.size(), 5), "");
  EXPECT_EQ(text.Front(), expected.front());
  EXPECT_TRUE(text == RegisterText(expected));
  EXPECT_FALSE(text == RegisterText(expected + "1"));
  EXPECT_FALSE(text == text.SignTurned());
  // Long texts made apart, alike or not in their last character only.
  const std::string digits(200000, '3');
  EXPECT_TRUE(RegisterText(digits + "1") == Typed(digits).Appended("1"));
  EXPECT_FALSE(RegisterText(digits + "1") == Typed(digits).Appended("2"));
  EXPECT_FALSE(RegisterText(std::string("-").append(digits)) ==
               RegisterText(digits + "3"));
}

}  // namespace
}  // namespace tallyvane
