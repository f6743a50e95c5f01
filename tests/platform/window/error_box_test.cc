/*
 * The error box is tested from its text to its look. Two functions are called directly: one ends a
 * message with a full stop where it is due, the other shortens lines that are wider than a given
 * number of pixels. The last test opens a real modal box and reads its fonts from a callback while
 * it is up.
 */
#include "platform/window/error_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "platform/controls/fonts.h"
#include "tests/support/modal_watcher.h"
#include "tests/support/qt_printers.h"

namespace tallyvane {
namespace {

// The last character decides by its code: the dash is just below the full stop and gets none, the
// slash is just above it and does. A full stop is not above itself, so it is not doubled, and an
// empty message stays empty.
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
  // Both ends survive and the ellipsis, U+2026, stands for the part cut out between them.
  EXPECT_TRUE(shown.startsWith(QStringLiteral("777")));
  EXPECT_TRUE(shown.endsWith(QStringLiteral("END")));
  EXPECT_TRUE(shown.contains(QChar(0x2026)));
  // Line by line.
  EXPECT_EQ(ErrorBoxShownText(short_text + "\n" + long_text, metrics, 400),
            short_text + "\n" + shown);
}

// The box's text and its OK button in the face the forms use, not in the
// system's default (a serif face beside the Japanese under wine).
TEST(ErrorBoxTest, TextAndButtonInTheFormsFace) {
  const QFontInfo form(FormFont());
  QString label_face, button_face;
  int label_pixels = 0;
  // The watcher must exist before the box opens, since ShowErrorBox returns only when the box has
  // ended; done(0) ends it from inside. QFontInfo tells the font really in use, not the one asked
  // for.
  ModalWatcher watcher(nullptr, [&](QDialog* box) {
    if (const auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
      label_face = QFontInfo(label->font()).family();
      label_pixels = QFontInfo(label->font()).pixelSize();
    }
    if (const auto* ok = box->findChild<QPushButton*>()) {
      button_face = QFontInfo(ok->font()).family();
    }
    box->done(0);
  });
  ShowErrorBox("Overflow 12 OK");
  ASSERT_EQ(watcher.Seen().size(), 1u);
  EXPECT_EQ(label_face, form.family());
  EXPECT_EQ(button_face, form.family());
  EXPECT_EQ(label_pixels, form.pixelSize());
}

}  // namespace
}  // namespace tallyvane
