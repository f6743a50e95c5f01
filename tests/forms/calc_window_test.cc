// The calculator window as a user meets it: how it starts and looks, the
// keypad and the stack, the displays, and how it ends.
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/controls/fonts.h"
#include "tests/forms/calc_window_fixture.h"

namespace tallyvane {
namespace {

// The design's own fixed texts, held against the catalogue once: every
// other test takes the words by their names.
TEST(WordsTest, TheDesignsFixedTextsAreTheCatalogues) {
  EXPECT_EQ(words::kNotAnInteger, "'%1' は整数ではありません");
  EXPECT_EQ(words::kCannotWrite, "%1 に書き込めません");
}

// Kept the first of this file's window tests: under wine it then meets the
// window where the earlier files' tests left the toolkit, as it always has
// (after the caption tests' grabs it saw the frame 4 pixels to the right).
TEST_F(CalcWindowTest, StartsAsDesigned) {
  EXPECT_EQ(calc_->windowTitle(), "Tallyvane");
  EXPECT_EQ(calc_->centralWidget()->size(), QSize(201, 296));
  EXPECT_EQ(calc_->minimumSize(), calc_->maximumSize());  // fixed size
  EXPECT_FALSE(calc_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(calc_->pos(), QPoint(205, 110));
  EXPECT_EQ(Stack(), "0 0 0 0");
  EXPECT_TRUE(Radio("RadioGroup1Hex")->isChecked());
  for (const char* b :
       {"ButtonA", "ButtonB", "ButtonC", "ButtonD", "ButtonE", "ButtonF"}) {
    EXPECT_TRUE(Button(b)->isEnabled()) << b;
  }
  EXPECT_EQ(Focused(), "ButtonEnt");
  // Asked for once the window system has the window on the screen.
  EXPECT_TRUE(QTest::qWaitFor([this] { return IsTopmost(calc_.get()); }));

  QStringList menus;
  for (QAction* menu : calc_->menuBar()->actions()) {
    menus << menu->text();
    for (QAction* item : menu->menu()->actions()) menus << item->text();
  }
  EXPECT_EQ(menus, (QStringList{"ファイル(&F)", "終了(&X)", "ヘルプ(&H)",
                                "キー一覧(&K)\tF1", "バージョン情報(&A)"}));
  for (const char* d : {"X", "Y", "Z", "T"}) {
    EXPECT_EQ(Display(d)->accessibleName(), d);
    EXPECT_EQ(Display(d)->size(), QSize(105, 25));
    EXPECT_TRUE(Display(d)->isReadOnly());
  }
}

// The pixels `text` covers, drawn in `font` with nothing to cut it.
QRect InkOf(const QFont& font, const QString& text) {
  QImage image(400, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(50, 60), text);
  }
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 160) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

// Every caption and label fits its control in the design face, whatever
// font the platform theme gives the application (the suite runs this also
// under qt6ct, with no font chosen and with a 14-point one): the ink of a
// button's caption within the room its style leaves inside the face, a
// radio item's after its indicator, a label's within the label.
TEST_F(CalcWindowTest, EveryCaptionAndLabelFitsItsControlInTheDesignFace) {
  const QString design_face = QFontInfo(FormFont()).family();
  int checked = 0;
  for (QWidget* w : calc_->findChildren<QWidget*>()) {
    QString text;
    int room = w->width();
    if (auto* button = qobject_cast<QPushButton*>(w)) {
      text = button->text();
      // What the style leaves a caption inside the button's face.
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = text;
      room =
          button->style()
              ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
              .width();
    } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
      text = radio->text();
      room -= radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth,
                                          nullptr, radio) +
              radio->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing,
                                          nullptr, radio);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      text = label->text();
    } else {
      continue;
    }
    if (text.isEmpty() || !w->isVisibleTo(calc_.get())) continue;
    SCOPED_TRACE(w->objectName().toStdString() + " \"" + text.toStdString() +
                 "\"");
    const QRect ink = InkOf(w->font(), QString(text).remove('&'));
    EXPECT_EQ(QFontInfo(w->font()).family(), design_face);
    EXPECT_LE(ink.width(), room);
    EXPECT_LE(ink.height(), w->height());
    ++checked;
  }
  EXPECT_GE(checked, 29) << "the keypad, the mode items and the labels";
}

// Contrast as the accessibility guidelines reckon it.
double ContrastOf(QRgb a, QRgb b) {
  const auto luminance = [](QRgb c) {
    const auto channel = [](int v) {
      const double s = v / 255.0;
      return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) +
           0.0722 * channel(qBlue(c));
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// In the palette the platform theme gives (the suite runs this also under
// each of qt6ct's colour schemes and a high-contrast one), measured on the
// drawn pixels: a greyed caption stands at least 3:1 against its face.
TEST_F(CalcWindowTest, GreyedCaptionsStandOutInThePalette) {
  SelectDec();  // A to F greyed
  QPushButton* a = Button("ButtonA");
  const QImage greyed = a->grab().toImage();
  // The face: the colour most of the button's middle has.
  std::map<QRgb, int> counts;
  for (int y = 3; y < greyed.height() - 3; ++y) {
    for (int x = 3; x < greyed.width() - 3; ++x) ++counts[greyed.pixel(x, y)];
  }
  const QRgb face =
      std::max_element(counts.begin(), counts.end(), [](auto& l, auto& r) {
        return l.second < r.second;
      })->first;
  double caption = 1;
  for (const auto& [colour, n] : counts)
    caption = std::max(caption, ContrastOf(face, colour));
  EXPECT_GE(caption, 3.0) << "greyed caption on its face";
}
TEST_F(CalcWindowTest, KeypadDrivesTheStack) {
  for (const char* b : {"Button1", "Button2", "ButtonEnt", "Button3", "ButtonA",
                        "ButtonPlus"}) {
    Click(b);
  }
  EXPECT_EQ(Stack(), "4C 0 0 0");  // 0x12 + 0x3A
  for (const char* b : {"Button7", "ButtonChng"}) Click(b);
  EXPECT_EQ(Stack(), "4C 7 0 0");
  for (const char* b :
       {"ButtonMinus", "ButtonF", "ButtonMlt", "Button2", "ButtonDiv"}) {
    Click(b);
  }
  EXPECT_EQ(Stack(), "FFFFFDFB 0 0 0");  // (7 - 0x4C) * 0xF / 2 = -517
  Click("ButtonClr");
  EXPECT_EQ(Stack(), "0 0 0 0");
}

TEST_F(CalcWindowTest, DecModeDisablesLettersAndConverts) {
  Type("ff");
  Key(Qt::Key_Return);
  SelectDec();
  EXPECT_EQ(Stack(), "255 255 0 0");
  for (const char* b :
       {"ButtonA", "ButtonB", "ButtonC", "ButtonD", "ButtonE", "ButtonF"}) {
    EXPECT_FALSE(Button(b)->isEnabled()) << b;
  }
  // Clicking the selected item again does nothing.
  QTest::mouseClick(Radio("RadioGroup1Dec"), Qt::LeftButton);
  EXPECT_EQ(Stack(), "255 255 0 0");
  QTest::mouseClick(Radio("RadioGroup1Hex"), Qt::LeftButton);
  EXPECT_EQ(Stack(), "FF FF 0 0");
  EXPECT_TRUE(Button("ButtonF")->isEnabled());
}

TEST_F(CalcWindowTest, LongNumberWrapsAndOnlyItsFirstLineShows) {
  SelectDec();
  const char* typed = "000000000000000000000000000000000000000000000000042";
  Type(typed);
  RegisterDisplay* x = Display("X");
  EXPECT_EQ(x->Text(), typed);
  EXPECT_EQ(x->toPlainText(), typed);
  const QTextLayout* layout = x->document()->firstBlock().layout();
  ASSERT_NE(layout, nullptr);
  EXPECT_GT(layout->lineCount(), 1);
  EXPECT_LT(x->viewport()->height(), 2 * x->fontMetrics().lineSpacing());
  Button("ButtonEnt")->setFocus();
  Key(Qt::Key_Return);
  EXPECT_EQ(Stack(), "42 42 0 0");
}

TEST_F(CalcWindowTest, DisplaysAreSelectableButReadOnly) {
  Type("12");
  RegisterDisplay* x = Display("X");
  QTest::mouseClick(x->viewport(), Qt::LeftButton);
  EXPECT_EQ(Focused(), "X");
  x->selectAll();
  EXPECT_EQ(x->textCursor().selectedText(), "12");
  Type("5");  // digits are still the calculator's
  EXPECT_EQ(x->Text(), "125");
  Key(Qt::Key_Delete);
  EXPECT_EQ(x->Text(), "125");
  Key(Qt::Key_Backspace);  // and so is Backspace
  EXPECT_EQ(x->Text(), "12");
  EXPECT_EQ(x->toPlainText(), "12");
}

// The focus frame is drawn on ENT from the start, as after Tab and
// Shift+Tab bring the focus back to it; a focused display is framed too.
TEST_F(CalcWindowTest, TheFocusShowsFromTheStart) {
  QPushButton* ent = Button("ButtonEnt");
  ASSERT_EQ(Focused(), "ButtonEnt");
  const QImage at_start = ent->grab().toImage();
  Key(Qt::Key_Tab);
  ASSERT_NE(Focused(), "ButtonEnt");
  const QImage unfocused = ent->grab().toImage();
  Key(Qt::Key_Backtab);
  ASSERT_EQ(Focused(), "ButtonEnt");
  EXPECT_EQ(at_start, ent->grab().toImage());
  EXPECT_NE(at_start, unfocused);

  RegisterDisplay* x = Display("X");
  const QColor frame = x->palette().color(QPalette::Highlight);
  const auto corner = [x] {
    return x->viewport()->grab().toImage().pixelColor(0, 0);
  };
  EXPECT_NE(corner(), frame);
  QTest::mouseClick(x->viewport(), Qt::LeftButton);
  ASSERT_EQ(Focused(), "X");
  EXPECT_EQ(corner(), frame);
}

// The displays are black on white with a light palette, and take the text
// colours of a dark one the user chose, also of one that changes only the
// roles the displays set themselves. A palette change reaches the window
// through the event loop: what it shows is waited for.
TEST_F(CalcWindowTest, ADarkPaletteReachesTheDisplays) {
  const auto shown = [this] {
    const QImage x = Display("X")->viewport()->grab().toImage();
    return x.pixelColor(x.width() / 4, x.height() / 2);  // off the digits
  };
  const auto shows = [&shown](const QColor& colour) {
    return QTest::qWaitFor([&] { return shown() == colour; });
  };
  EXPECT_EQ(shown(), QColor(Qt::white));
  const QPalette before = QApplication::palette();
  struct Case {
    const char* what;
    QPalette palette;  // Base and Text set below
    QColor base, text;
  };
  const Case cases[] = {
      {"a dark palette", QPalette(QColor(0x30, 0x30, 0x30)),
       QColor(0x10, 0x10, 0x20), QColor(0xF0, 0xF0, 0xF0)},
      {"only the displays' own roles", before, QColor(0x20, 0x10, 0x10),
       QColor(0xE0, 0xE0, 0xE0)},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.what);
    c.palette.setColor(QPalette::Base, c.base);
    c.palette.setColor(QPalette::Text, c.text);
    QApplication::setPalette(c.palette);
    EXPECT_TRUE(shows(c.base));
    for (const char* d : {"X", "T"}) {
      EXPECT_EQ(Display(d)->palette().color(QPalette::Text), c.text) << d;
    }
    QApplication::setPalette(before);
    EXPECT_TRUE(shows(QColor(Qt::white)));
  }
}

// A greyed letter button's caption stays readable, at least 3:1 against
// its face, measured on the button as drawn: with the style's palette and
// with a high-contrast one whose greyed text is all but the face's colour.
TEST_F(CalcWindowTest, GreyedLettersStayReadable) {
  const auto contrast = [this] {
    const QImage shot = Button("ButtonD")->grab().toImage();
    const QColor face = shot.pixelColor(shot.width() / 2, 3);
    // The caption's pixel farthest from the face.
    double most = 1;
    const auto luminance = [](const QColor& c) {
      const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
      };
      return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
             0.0722 * channel(c.blueF());
    };
    const double lf = luminance(face);
    for (int y = shot.height() / 4; y < shot.height() * 3 / 4; ++y) {
      for (int x = shot.width() / 4; x < shot.width() * 3 / 4; ++x) {
        const double l = luminance(shot.pixelColor(x, y));
        most =
            std::max(most, (std::max(l, lf) + 0.05) / (std::min(l, lf) + 0.05));
      }
    }
    return most;
  };
  SelectDec();
  ASSERT_FALSE(Button("ButtonD")->isEnabled());
  EXPECT_GE(contrast(), 3.0);
  const QPalette before = QApplication::palette();
  QPalette high(Qt::white, Qt::black);  // white text on black
  high.setColor(QPalette::Disabled, QPalette::ButtonText,
                QColor(0x10, 0x10, 0x10));
  QApplication::setPalette(high);
  EXPECT_GE(contrast(), 3.0);
  QApplication::setPalette(before);
}

}  // namespace
}  // namespace tallyvane
