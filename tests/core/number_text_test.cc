/*
 * Checks conversion between register texts and 32-bit signed values in both bases. Tables of texts
 * go through one helper, which holds the non-throwing and the throwing reader to the same verdict.
 * Further tests pin the text carried by the error and the exact form written, and the last feeds
 * written texts back to the reader. The tests share only the two base constants, so they can run
 * in any order.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace tallyvane {
namespace {

struct ReadCase {
  const char* text;
  Base base;
  std::optional<std::int32_t> value;  // nullopt: the text must not read
};

constexpr Base kDec = Base::kDecimal;
constexpr Base kHex = Base::kHexadecimal;

// Runs each text through both readers. The trace puts the text into any failure message, since the
// loop's line number alone would not tell which case broke.
void ExpectReads(const std::vector<ReadCase>& cases) {
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(std::string("text \"") + c.text + '"');
    // A sentinel that no case expects as its result, so a write to the output on a refused text
    // shows up below.
    std::int32_t value = 12345;
    EXPECT_EQ(TryReadValue(c.text, c.base, value), c.value.has_value());
    if (c.value) {
      EXPECT_EQ(value, *c.value);
      EXPECT_EQ(ReadValue(c.text, c.base), *c.value);
    } else {
      EXPECT_EQ(value, 12345);  // nothing of a failing text is used
      EXPECT_THROW(ReadValue(c.text, c.base), ConvertError);
    }
  }
}

// Leading spaces and one sign directly before the digits are accepted; trailing spaces are not.
// Length is no limit, as leading zeros add nothing, but the value must fit: 4294967296 is 2^32 and
// must be refused, not wrapped to 0.
TEST(ReadValueTest, Decimal) {
  ExpectReads(
      {ReadCase{"0", kDec, 0},
       ReadCase{"007", kDec, 7},
       ReadCase{"-0", kDec, 0},
       ReadCase{"+12", kDec, 12},
       ReadCase{"   42", kDec, 42},
       ReadCase{"  -42", kDec, -42},
       ReadCase{"2147483647", kDec, 2147483647},
       ReadCase{"-2147483648", kDec, std::numeric_limits<std::int32_t>::min()},
       ReadCase{"0000000000002147483647", kDec, 2147483647},
       ReadCase{"-00000000000000000001", kDec, -1},
       ReadCase{"2147483648", kDec, std::nullopt},
       ReadCase{"-2147483649", kDec, std::nullopt},
       ReadCase{"99999999999", kDec, std::nullopt},
       ReadCase{"4294967296", kDec, std::nullopt},
       ReadCase{"", kDec, std::nullopt},
       ReadCase{"-", kDec, std::nullopt},
       ReadCase{"+", kDec, std::nullopt},
       ReadCase{"   ", kDec, std::nullopt},
       ReadCase{"1 ", kDec, std::nullopt},
       ReadCase{"- 1", kDec, std::nullopt},
       ReadCase{"+-1", kDec, std::nullopt},
       ReadCase{"--1", kDec, std::nullopt},
       ReadCase{"\t1", kDec, std::nullopt},
       ReadCase{"1a", kDec, std::nullopt},
       ReadCase{"$1", kDec, std::nullopt},
       ReadCase{"0x1", kDec, std::nullopt},
       ReadCase{"Overflow", kDec, std::nullopt}});
}

// Hex digits give the bit pattern, so FFFFFFFF reads as -1. Signs and leading spaces, which
// decimal accepts, are refused here.
TEST(ReadValueTest, Hexadecimal) {
  ExpectReads(
      {ReadCase{"0", kHex, 0}, ReadCase{"ff", kHex, 255},
       ReadCase{"FF", kHex, 255}, ReadCase{"00000000ff", kHex, 255},
       ReadCase{"fF", kHex, 255}, ReadCase{"FFFFFFFF", kHex, -1},
       ReadCase{"80000000", kHex, std::numeric_limits<std::int32_t>::min()},
       ReadCase{"7FFFFFFF", kHex, 2147483647},
       ReadCase{"000000000000", kHex, 0},
       ReadCase{"100000000", kHex, std::nullopt},
       ReadCase{"-1", kHex, std::nullopt}, ReadCase{"+1", kHex, std::nullopt},
       ReadCase{"", kHex, std::nullopt}, ReadCase{" 1", kHex, std::nullopt},
       ReadCase{"1 ", kHex, std::nullopt}, ReadCase{"$1", kHex, std::nullopt},
       ReadCase{"0x1", kHex, std::nullopt}, ReadCase{"G", kHex, std::nullopt},
       ReadCase{"Overflow", kHex, std::nullopt}});
}

TEST(ReadValueTest, ErrorNamesTheTextAsRead) {
  try {
    ReadValue("99999999999", kDec);
    FAIL() << "no error";
  } catch (const ConvertError& e) {
    EXPECT_EQ(e.TextRead(), "99999999999");
  }
  try {
    ReadValue("123456789", kHex);
    FAIL() << "no error";
  } catch (const ConvertError& e) {
    // The error text gains a "$" in hex, although a "$" in the input is itself refused.
    EXPECT_EQ(e.TextRead(), "$123456789");
  }
}

// Hex is written in capitals without padding, and negatives as two's complement: -5 is 2^32 - 5,
// FFFFFFFB.
TEST(WriteValueTest, CanonicalTexts) {
  struct Case {
    std::int32_t value;
    const char* dec;
    const char* hex;
  };
  const Case cases[] = {
      {0, "0", "0"},
      {7, "7", "7"},
      {255, "255", "FF"},
      {-1, "-1", "FFFFFFFF"},
      {-5, "-5", "FFFFFFFB"},
      {2147483647, "2147483647", "7FFFFFFF"},
      {std::numeric_limits<std::int32_t>::min(), "-2147483648", "80000000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WriteValue(c.value, kDec), c.dec);
    EXPECT_EQ(WriteValue(c.value, kHex), c.hex);
  }
}

// The stride, 1114129, divides 2^32 - 1 exactly into 3855 steps, so v lands on both ends of the
// range. It is 64-bit so that the step past the maximum ends the loop instead of overflowing.
TEST(WriteValueTest, RoundTripsInBothBases) {
  // Values spread over the whole range, with the edges.
  for (std::int64_t v = std::numeric_limits<std::int32_t>::min();
       v <= std::numeric_limits<std::int32_t>::max(); v += 65537 * 17) {
    for (const std::int32_t value :
         {static_cast<std::int32_t>(v),
          std::numeric_limits<std::int32_t>::max()}) {
      for (const Base base : {kDec, kHex}) {
        ASSERT_EQ(ReadValue(WriteValue(value, base), base), value);
      }
    }
  }
}

}  // namespace
}  // namespace tallyvane
