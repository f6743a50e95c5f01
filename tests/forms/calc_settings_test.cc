// The calculator window with the settings it is made with: where it opens,
// which mode it shows and how it behaves in it, and what it hands back at
// its end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings_file.h"
#include "forms/calc.h"
#include "forms/words.h"
#include "platform/controls/register_display.h"
#include "tests/support/modal_watcher.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scratch_folder.h"

namespace tallyvane {

std::ostream& operator<<(std::ostream& os, const WindowSettings& s) {
  return os << "{left " << s.left << ", top " << s.top << ", mode " << s.mode
            << (s.position_known ? "" : ", position unknown") << "}";
}

namespace {

class SettingsWindowTest : public testing::Test {
 protected:
  // A window made with `stored`; Close gives what it hands back.
  void Open(const WindowSettings& stored) {
    calc_ = std::make_unique<TRPNCalc>(
        stored, [this](const WindowSettings& s) { saved_ = s; });
  }
  WindowSettings Close() {
    calc_.reset();
    return saved_;
  }

  QPushButton* Button(const char* name) const {
    return calc_->findChild<QPushButton*>(name);
  }
  bool Checked(const char* radio) const {
    return calc_->findChild<QRadioButton*>(radio)->isChecked();
  }
  std::string X() const {
    return calc_->findChild<RegisterDisplay*>("X")->Text().toStdString();
  }
  std::string Y() const {
    return calc_->findChild<RegisterDisplay*>("Y")->Text().toStdString();
  }
  void Click(const char* name) {
    QTest::mouseClick(Button(name), Qt::LeftButton);
  }
  void ClickRadio(const char* name) {
    QTest::mouseClick(calc_->findChild<QRadioButton*>(name), Qt::LeftButton);
  }

  std::unique_ptr<TRPNCalc> calc_;
  WindowSettings saved_{-1, -1, -9};
};

TEST_F(SettingsWindowTest, StoredPositionAndDecModeComeBackAndGoBack) {
  Open(WindowSettings{.left = 150, .top = 20, .mode = 0});
  EXPECT_EQ(calc_->pos(), QPoint(150, 20));
  EXPECT_TRUE(Checked("RadioGroup1Dec"));
  EXPECT_FALSE(Button("ButtonA")->isEnabled());
  EXPECT_FALSE(Button("ButtonF")->isEnabled());
  calc_->move(40, 30);
  EXPECT_EQ(Close(), (WindowSettings{.left = 40, .top = 30, .mode = 0}));
}

TEST_F(SettingsWindowTest, TheDesignStateByDefault) {
  Open(WindowSettings{});
  EXPECT_EQ(calc_->pos(), QPoint(205, 110));
  EXPECT_TRUE(Checked("RadioGroup1Hex"));
  EXPECT_TRUE(Button("ButtonA")->isEnabled());
  EXPECT_EQ(Close(), (WindowSettings{.left = 205, .top = 110, .mode = 1}));
}

TEST_F(SettingsWindowTest, AFailedSaveEndsInTheErrorBox) {
  calc_ =
      std::make_unique<TRPNCalc>(WindowSettings{}, [](const WindowSettings&) {
        throw SettingsWriteError("/x/tallyvane.ini");
      });
  ModalWatcher watcher(nullptr);
  calc_.reset();
  ASSERT_EQ(watcher.Seen().size(), 1u);
  EXPECT_EQ(watcher.Seen()[0].title, "Tallyvane");
  EXPECT_EQ(watcher.Seen()[0].text,
            Words(words::kCannotWrite)
                    .arg(QDir::toNativeSeparators("/x/tallyvane.ini")) +
                '.');
  EXPECT_EQ(watcher.Seen()[0].icon, QMessageBox::Critical);
}

// A window that would stand partly or wholly off the screen (its monitor
// is gone, the file was edited, a larger scale grew it) moves the least it
// must to stand wholly on it; the stored place is kept for the screens it
// was made on, until the user moves the window.
TEST_F(SettingsWindowTest, PlacesOffTheScreenComeWhollyIntoViewAndAreKept) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  Open(WindowSettings{});
  const QSize frame = calc_->frameGeometry().size();
  Close();
  const int right = screen.right() + 1 - frame.width();
  const int bottom = screen.bottom() + 1 - frame.height();
  struct Case {
    int left;
    int top;
    QPoint expected;
  };
  const Case cases[] = {
      {-150, -20, {0, 0}},
      {0, -1000, {0, 0}},
      {right, 110, {right, 110}},
      {right + 1, 110, {right, 110}},
      {screen.right(), bottom + 1, {right, bottom}},
      {-100000, 110, {0, 110}},
      {5000, -300, {right, 0}},
      {-2147483647 - 1, 2147483647, {0, bottom}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.left) + "," + std::to_string(c.top));
    Open(WindowSettings{.left = c.left, .top = c.top, .mode = 1});
    EXPECT_EQ(calc_->pos(), c.expected);
    const WindowSettings kept = Close();
    EXPECT_EQ(QPoint(kept.left, kept.top), QPoint(c.left, c.top));
  }
  Open(WindowSettings{.left = 5000, .top = 110, .mode = 1});
  calc_->move(40, 30);
  const WindowSettings moved = Close();
  EXPECT_EQ(QPoint(moved.left, moved.top), QPoint(40, 30));
}

// The bits panel's setting: shown where it is not 0; written back where the
// file had it or the panel was shown in this run, else left out.
TEST_F(SettingsWindowTest, BitsShowsThePanelAndComesBackWhereHeld) {
  struct Case {
    int stored;
    bool shown;
    bool toggle;  // Ctrl+B once in the run
    int written;
  };
  for (const Case& c :
       {Case{kNoSetting, false, false, kNoSetting}, Case{0, false, false, 0},
        Case{1, true, false, 1}, Case{7, true, false, 1},
        Case{kNoSetting, false, true, 1}, Case{1, true, true, 0}}) {
    SCOPED_TRACE(std::to_string(c.stored) + (c.toggle ? " toggled" : ""));
    Open(WindowSettings{.left = 205, .top = 110, .mode = 1, .bits = c.stored});
    EXPECT_EQ(calc_->BitsShown(), c.shown);
    if (c.toggle) calc_->BitsCommand();
    EXPECT_EQ(Close().bits, c.written);
  }
}

TEST_F(SettingsWindowTest, ModeAboveOneIsHex) {
  Open(WindowSettings{.left = 205, .top = 110, .mode = 7});
  EXPECT_TRUE(Checked("RadioGroup1Hex"));
  EXPECT_EQ(Close().mode, 1);
}

TEST_F(SettingsWindowTest, ModeBelowZeroSelectsNothing) {
  for (const int stored : {-5, -1}) {
    SCOPED_TRACE(stored);
    Open(WindowSettings{.left = 205, .top = 110, .mode = stored});
    EXPECT_FALSE(Checked("RadioGroup1Hex"));
    EXPECT_FALSE(Checked("RadioGroup1Dec"));
    EXPECT_EQ(calc_->ModeIndex(), -1);
    // Letter buttons keep their design state; the arithmetic reads hex.
    EXPECT_TRUE(Button("ButtonA")->isEnabled());
    Click("ButtonF");
    Click("ButtonEnt");
    Click("Button1");
    Click("ButtonPlus");
    EXPECT_EQ(X(), "10");
    // Typed letters are ignored: only "Hex" exactly takes them.
    calc_->show();
    calc_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(calc_.get()));
    QTest::keyClick(QApplication::focusWidget(), 'a');
    EXPECT_EQ(X(), "10");
    EXPECT_EQ(Close().mode, -1);
  }
}

TEST_F(SettingsWindowTest, NoModeThenDecConvertsFromHex) {
  Open(WindowSettings{.left = 205, .top = 110, .mode = -1});
  Click("ButtonF");
  Click("ButtonF");
  ClickRadio("RadioGroup1Dec");
  EXPECT_EQ(X(), "255");
  EXPECT_FALSE(Button("ButtonA")->isEnabled());
}

TEST_F(SettingsWindowTest, NoModeThenHexReportsTheFirstUnreadableRegister) {
  Open(WindowSettings{.left = 205, .top = 110, .mode = -1});
  Click("ButtonA");
  Click("ButtonEnt");
  Click("Button1");  // X = 1 reads in decimal, Y = A does not
  ModalWatcher watcher(calc_.get());
  ClickRadio("RadioGroup1Hex");
  ASSERT_EQ(watcher.Seen().size(), 1u);
  EXPECT_EQ(watcher.Seen()[0].text, Words(words::kNotAnInteger).arg("A") + '.');
  EXPECT_TRUE(Checked("RadioGroup1Hex"));
  EXPECT_EQ(X(), "1");
  EXPECT_EQ(Y(), "A");
}

// Every setting's row through the real window: a value unlike its default
// is read from the file, taken by the window, given back at its end,
// written and read again the same. A row that has no values here fails, as
// does one the window leaves out of what it gives back. A new file has the
// keys in the rows' order.
TEST(SettingsRoundTripTest, EveryRowComesBackAsItWasStored) {
  struct Values {
    std::string_view key;
    std::vector<int> unlike_default;
  };
  const Values values[] = {
      {"Top", {137}}, {"Left", {240}}, {"Mode", {0, -1}}, {"Bits", {0, 1}}};
  ScratchFolder folder;
  ASSERT_TRUE(folder.Ok());
  int n = 0;
  for (const SettingRow& row : SettingRows()) {
    const auto* found =
        std::find_if(std::begin(values), std::end(values),
                     [&row](const Values& v) { return v.key == row.key; });
    ASSERT_NE(found, std::end(values)) << "no values for " << row.key;
    for (const int value : found->unlike_default) {
      const std::string key(row.key);
      SCOPED_TRACE(key + "=" + std::to_string(value));
      ASSERT_NE(value, WindowSettings{}.*row.member);
      const std::string path = folder.File(std::to_string(++n) + ".ini");
      ScratchFolder::WriteFile(
          path, "[Form]\n" + key + "=" + std::to_string(value) + "\n");
      const SettingsFile file(QString::fromStdString(path));
      const WindowSettings read = file.Load();
      ASSERT_EQ(read.*row.member, value);
      TRPNCalc(read, [&file](const WindowSettings& s) { file.Save(s); });
      EXPECT_EQ(file.Load(), read);
    }
  }
  const std::string path = folder.File("new.ini");
  const SettingsFile file(QString::fromStdString(path));
  TRPNCalc(WindowSettings{},
           [&file](const WindowSettings& s) { file.Save(s); });
  const std::string written = ScratchFolder::ReadFile(path);
  std::size_t at = 0;
  for (const SettingRow& row : SettingRows()) {
    const std::size_t next = written.find(std::string(row.key) + "=");
    // A setting the window never set is not written.
    if (row.only_if_held) {
      EXPECT_EQ(next, std::string::npos) << row.key << " in " << written;
      continue;
    }
    ASSERT_NE(next, std::string::npos) << row.key;
    EXPECT_GE(next, at) << row.key << " out of order in " << written;
    at = next;
  }
}

}  // namespace
}  // namespace tallyvane
