#include "platform/window/error_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>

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

TEST(ErrorBoxTextTest, OnlyWhatIsTooWideIsShortened) {
  const QFontMetrics metrics(QApplication::font());
  const QString short_text = QStringLiteral("'12' は整数ではありません.");
  EXPECT_EQ(ErrorBoxShownText(short_text, metrics, 400), short_text);
  const QString long_text = QString(300, u'7') + QStringLiteral("END");
  const QString shown = ErrorBoxShownText(long_text, metrics, 400);
  EXPECT_LE(metrics.horizontalAdvance(shown), 400);
  EXPECT_TRUE(shown.startsWith(QStringLiteral("777")));
  EXPECT_TRUE(shown.endsWith(QStringLiteral("END")));
  EXPECT_TRUE(shown.contains(QChar(0x2026)));
  // Line by line.
  EXPECT_EQ(ErrorBoxShownText(short_text + "\n" + long_text, metrics, 400),
            short_text + "\n" + shown);
}

}  // namespace
}  // namespace tallyvane
