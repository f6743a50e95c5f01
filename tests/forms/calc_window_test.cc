// The calculator window as a user meets it: how it starts and looks, the
// keypad and the stack, the displays, and how it ends.
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/controls/contrast.h"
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

// The colour most of `area` of `image` has.
QRgb CommonColour(const QImage& image, const QRect& area) {
  std::map<QRgb, int> counts;
  const QRect inside = area.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      ++counts[image.pixel(x, y)];
    }
  }
  return std::max_element(counts.begin(), counts.end(),
                          [](auto& l, auto& r) { return l.second < r.second; })
      ->first;
}

// How far a button's caption stands from its face, measured on the button
// as drawn: the face, in each row of the button's middle (styles shade it
// from top to bottom), the colour most of the row has; the caption, the
// pixel farthest from its row's face.
double CaptionContrast(QPushButton* button) {
  const QImage shot = button->grab().toImage();
  const QRect middle = shot.rect().adjusted(3, 3, -3, -3);
  double most = 1;
  for (int y = middle.top(); y <= middle.bottom(); ++y) {
    const QRgb face =
        CommonColour(shot, QRect(middle.left(), y, middle.width(), 1));
    for (int x = middle.left(); x <= middle.right(); ++x) {
      most = std::max(most, Contrast(face, shot.pixel(x, y)));
    }
  }
  return most;
}

// In the palette the platform theme gives (the suite runs this also under
// each of qt6ct's colour schemes and a high-contrast one), measured on the
// drawn pixels: a greyed caption stands at least 3:1 against its face.
TEST_F(CalcWindowTest, GreyedCaptionsStandOutInThePalette) {
  SelectDec();  // A to F greyed
  for (const char* name : {"ButtonA", "ButtonF"}) {
    EXPECT_GE(CaptionContrast(Button(name)), kLeastContrast) << name;
  }
}

// How well the focus rings a control, from two pictures of it with a
// margin of the window, focused and not: each group of touching pixels the
// focus changes is a candidate ring; on each side of its bounds, the share
// of places where, within three pixels inwards, a pixel of it stands at
// least 3:1 against the colour inside the ring (and against the window's,
// for a ring between the control and the window). The best ring's least
// side, from 0 to 1; rounded corners left out.
double FocusRingCover(const QImage& focused, const QImage& unfocused,
                      bool against_window) {
  const QRgb window =
      CommonColour(unfocused, QRect(0, 0, unfocused.width(), 1));
  const int w = focused.width();
  std::vector<int> group(static_cast<std::size_t>(w * focused.height()), -1);
  const auto at = [w](QPoint p) {
    return static_cast<std::size_t>(p.y() * w + p.x());
  };
  const auto changed = [&](QPoint p) {
    return focused.rect().contains(p) && focused.pixel(p) != unfocused.pixel(p);
  };
  double best = 0;
  for (int y = 0; y < focused.height(); ++y) {
    for (int x = 0; x < w; ++x) {
      const int id = static_cast<int>(at({x, y}));
      if (!changed({x, y}) || group[at({x, y})] >= 0) continue;
      // The group's pixels and bounds, touching across corners too.
      QRect bounds;
      std::vector<QPoint> todo{{x, y}};
      group[at({x, y})] = id;
      while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        bounds |= QRect(p, QSize(1, 1));
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (changed(q) && group[at(q)] < 0) {
              group[at(q)] = id;
              todo.push_back(q);
            }
          }
        }
      }
      if (bounds.width() < 8 || bounds.height() < 8) continue;
      const QRgb inside = CommonColour(focused, bounds.adjusted(3, 3, -3, -3));
      const auto stands_out = [&](QPoint p) {
        const QRgb c = focused.pixel(p);
        return group[at(p)] == id && Contrast(c, inside) >= kLeastContrast &&
               (!against_window || Contrast(c, window) >= kLeastContrast);
      };
      const auto side = [&](QPoint from, QPoint along, QPoint in, int length) {
        int found = 0;
        for (int i = 3; i < length - 3; ++i) {
          for (int d = 0; d < 3; ++d) {
            if (stands_out(from + along * i + in * d)) {
              ++found;
              break;
            }
          }
        }
        return static_cast<double>(found) / (length - 6);
      };
      best = std::max(
          best,
          std::min(
              {side(bounds.topLeft(), {1, 0}, {0, 1}, bounds.width()),
               side(bounds.bottomLeft(), {1, 0}, {0, -1}, bounds.width()),
               side(bounds.topLeft(), {0, 1}, {1, 0}, bounds.height()),
               side(bounds.topRight(), {0, 1}, {-1, 0}, bounds.height())}));
    }
  }
  return best;
}

// Each kind of focus indicator, in the same palettes, measured on the
// window's pixels with the control focused and not: a ring the focus draws
// stands at least 3:1 against what it encloses (a face, a ground, a radio
// item's text's ground) and, between the control and the window, against
// the window, along nine tenths of every side.
TEST_F(CalcWindowTest, TheFocusStandsOutInThePalette) {
  Key(Qt::Key_B, Qt::ControlModifier);  // the bits panel, for its cells
  struct Case {
    const char* name;
    bool against_window;  // a frame inside the control's own edge: no
  };
  for (const Case& c : std::initializer_list<Case>{{"ButtonEnt", true},
                                                   {"Button7", true},
                                                   {"RadioGroup1Hex", true},
                                                   {"X", false},
                                                   {"Bit0", false}}) {
    SCOPED_TRACE(c.name);
    auto* w = calc_->findChild<QWidget*>(c.name);
    ASSERT_NE(w, nullptr);
    const QRect area = QRect(w->mapTo(calc_.get(), QPoint(0, 0)), w->size())
                           .adjusted(-3, -3, 3, 3);
    QWidget* elsewhere = Button(w == Button("Button0") ? "Button1" : "Button0");
    elsewhere->setFocus(Qt::TabFocusReason);
    const QImage unfocused = calc_->grab(area).toImage();
    w->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(Focused(), c.name);
    const QImage focused = calc_->grab(area).toImage();
    EXPECT_GE(FocusRingCover(focused, unfocused, c.against_window), 0.9)
        << "of each side ringed";
  }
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

// A greyed letter button's caption stays readable also in a high-contrast
// palette whose greyed text is all but the face's colour.
TEST_F(CalcWindowTest, GreyedLettersStayReadable) {
  SelectDec();
  ASSERT_FALSE(Button("ButtonD")->isEnabled());
  const QPalette before = QApplication::palette();
  QPalette high(Qt::white, Qt::black);  // white text on black
  high.setColor(QPalette::Disabled, QPalette::ButtonText,
                QColor(0x10, 0x10, 0x10));
  QApplication::setPalette(high);
  EXPECT_GE(CaptionContrast(Button("ButtonD")), kLeastContrast);
  QApplication::setPalette(before);
}

}  // namespace
}  // namespace tallyvane
