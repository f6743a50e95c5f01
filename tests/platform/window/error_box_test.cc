#include "platform/window/error_box.h"

#include <gtest/gtest.h>

#include "tests/support/qt_printers.h"

namespace tallyvane {
namespace {

TEST(ErrorBoxTextTest, FullStopOnlyAfterCharactersAboveIt) {
  struct Case {
    const char* message;
    const char* text;
  };
  const Case cases[] = {
      {"'1' は整数ではありません", "'1' は整数ではありません."},
      {"cannot write", "cannot write."},
      {"already ends.", "already ends."},
      {"ends in a dash -", "ends in a dash -"},
      {"ends in a slash /", "ends in a slash /."},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorBoxText(QString::fromUtf8(c.message)),
              QString::fromUtf8(c.text));
  }
}

}  // namespace
}  // namespace tallyvane
