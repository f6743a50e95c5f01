// What a display tells of its text: the value in every form, the same
// whether the text came whole or grew key by key.
#include "forms/register_description.h"

#include <gtest/gtest.h>

#include <QString>

namespace tallyvane {
namespace {

TEST(RegisterDescriptionTest, ReadsAsTheOperationsRead) {
  struct Case {
    const char* text;
    Base base;
    const char* first_line;  // "" where the text does not read
  };
  const Case cases[] = {
      {"0", Base::kDecimal, "符号付き10進: 0"},
      {"-2147483648", Base::kDecimal, "符号付き10進: -2147483648"},
      {"  +007", Base::kDecimal, "符号付き10進: 7"},
      {"-0", Base::kDecimal, "符号付き10進: 0"},
      {"000", Base::kHexadecimal, "符号付き10進: 0"},
      {"0000000FFFFFFFF", Base::kHexadecimal, "符号付き10進: -1"},
      {"fF", Base::kHexadecimal, "符号付き10進: 255"},
      {"2147483648", Base::kDecimal, ""},
      {"123456789", Base::kHexadecimal, ""},
      {"-", Base::kDecimal, ""},
      {"   ", Base::kDecimal, ""},
      {"", Base::kHexadecimal, ""},
      {" 5", Base::kHexadecimal, ""},
      {"0 5", Base::kDecimal, ""},
      {"- 5", Base::kDecimal, ""},
      {"+-5", Base::kDecimal, ""},
      {"5 ", Base::kDecimal, ""},
      {"A", Base::kDecimal, ""},
      {"Overflow", Base::kHexadecimal, ""},
      {"１", Base::kDecimal, ""},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    SCOPED_TRACE(c.text);
    RegisterPadding whole;
    whole.Scan(text);
    EXPECT_EQ(whole.Describe(text, c.base).section('\n', 0, 0),
              QString::fromUtf8(c.first_line));
    // Grown one character at a time, as typing grows it.
    RegisterPadding typed;
    typed.Scan(QString());
    for (qsizetype n = 1; n <= text.size(); ++n) typed.Extend(text.left(n));
    EXPECT_EQ(typed.Describe(text, c.base), whole.Describe(text, c.base));
  }
  // A long number padded with zeros still reads; one with many digits not.
  const QString padded = QString(200000, u'0') + QStringLiteral("12");
  RegisterPadding long_padding;
  long_padding.Scan(padded);
  EXPECT_EQ(long_padding.Describe(padded, Base::kDecimal).section('\n', 0, 0),
            QStringLiteral("符号付き10進: 12"));
  const QString many = QString(200000, u'1');
  long_padding.Scan(many);
  EXPECT_EQ(long_padding.Describe(many, Base::kDecimal), QString());
}

}  // namespace
}  // namespace tallyvane
