// The settings file through the real calculator window: what is read at
// creation, what the window then shows and does, and what is on disk after
// the window is gone.
#include "app/settings_file.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <memory>

#include "forms/calc.h"
#include "platform/controls/register_display.h"
#include "profile/profile_io.h"
#include "tests/support/modal_watcher.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scratch_folder.h"

namespace tallyvane {
namespace {

TEST(ReadSettingIntegerTest, Table) {
  struct Case {
    const char* text;
    std::int32_t value;  // 110 is the default
  };
  const Case cases[] = {
      {"100", 100},        {"0x64", 100},
      {"0X64", 100},       {"$64", 100},
      {"x64", 100},        {"X64", 100},
      {"-0x10", 16},       {"+$10", 16},
      {"-x10", 16},        {"  42", 42},
      {"-42", -42},        {"+7", 7},
      {"007", 7},          {"0", 0},
      {"$FFFFFFFF", -1},   {"0x", 110},
      {"$", 110},          {"x", 110},
      {"abc", 110},        {"1.5", 110},
      {"", 110},           {"12 ", 110},
      {"0x0x10", 110},     {"$123456789", 110},
      {"2147483648", 110}, {"-2147483648", -2147483647 - 1},
      {" -$10", 16},       {"- 1", 110},
      {"\t1", 110},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadSettingInteger(c.text, 110), c.value) << '"' << c.text << '"';
  }
}

TEST(SettingsPathForTest, ReplacesTheExtension) {
  EXPECT_EQ(SettingsPathFor("/opt/tv/tallyvane"), "/opt/tv/tallyvane.ini");
  EXPECT_EQ(SettingsPathFor("/opt/tv/tallyvane.bin"), "/opt/tv/tallyvane.ini");
  EXPECT_EQ(SettingsPathFor("/opt/tv.d/tallyvane"), "/opt/tv.d/tallyvane.ini");
  EXPECT_EQ(SettingsPathFor("/opt/tv/a.b.c"), "/opt/tv/a.b.ini");
  EXPECT_EQ(SettingsPathFor("/opt/tv/.hidden"), "/opt/tv/.ini");
}

class SettingsWindowTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.Ok()); }

  std::string IniPath() const { return folder_.File("tallyvane.ini"); }
  void WriteIni(const std::string& content) {
    ScratchFolder::WriteFile(IniPath(), content);
  }
  std::string Ini() const { return ScratchFolder::ReadFile(IniPath()); }

  void Open() {
    settings_ =
        std::make_unique<SettingsFile>(QString::fromStdString(IniPath()));
    calc_ = std::make_unique<TRPNCalc>(*settings_);
  }
  void Close() { calc_.reset(); }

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

  ScratchFolder folder_;
  std::unique_ptr<SettingsFile> settings_;
  std::unique_ptr<TRPNCalc> calc_;
};

TEST_F(SettingsWindowTest, NoFileGivesTheDesignStateAndIsWrittenAtExit) {
  Open();
  EXPECT_EQ(calc_->pos(), QPoint(205, 110));
  EXPECT_TRUE(Checked("RadioGroup1Hex"));
  EXPECT_TRUE(Button("ButtonA")->isEnabled());
  EXPECT_TRUE(folder_.Names().empty());  // reading creates nothing
  Close();
  // New files get the system's own line ending.
  const std::string nl(NativeNewLine());
  EXPECT_EQ(Ini(),
            "[Form]" + nl + "Top=110" + nl + "Left=205" + nl + "Mode=1" + nl);
}

TEST_F(SettingsWindowTest, StoredPositionAndDecModeSurviveARestart) {
  WriteIni(
      "; mine\r\n[Other]\r\nKeep=this\r\n[Form]\r\nTop=-20\r\n"
      "Left=-150\r\nMode=0\r\n");
  Open();
  EXPECT_EQ(calc_->pos(), QPoint(-150, -20));  // partly off the screen
  EXPECT_TRUE(Checked("RadioGroup1Dec"));
  EXPECT_FALSE(Button("ButtonA")->isEnabled());
  EXPECT_FALSE(Button("ButtonF")->isEnabled());
  calc_->move(40, 30);
  Close();
  EXPECT_EQ(Ini(),
            "; mine\r\n[Other]\r\nKeep=this\r\n[Form]\r\nTop=30\r\n"
            "Left=40\r\nMode=0\r\n");
}

// A window left wholly off every screen (its monitor is gone, or the file
// was edited) comes back onto the nearest screen, fully visible; one at
// least partly on a screen stays as stored.
TEST_F(SettingsWindowTest, PositionsOffEveryScreenComeBackIntoView) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  Open();
  const QSize frame = calc_->frameGeometry().size();
  Close();
  const int right = screen.right() + 1 - frame.width();
  const int bottom = screen.bottom() + 1 - frame.height();
  struct Case {
    std::string left;
    std::string top;
    QPoint expected;
  };
  const Case cases[] = {
      {"-150", "-20", {-150, -20}},
      {"0", "-1000", {0, 0}},
      {std::to_string(screen.right()), "110", {screen.right(), 110}},
      {std::to_string(screen.right() + 1), "110", {right, 110}},
      {"-100000", "110", {0, 110}},
      {"5000", "-300", {right, 0}},
      {"-2147483648", "2147483647", {0, bottom}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left + "," + c.top);
    WriteIni("[Form]\nTop=" + c.top + "\nLeft=" + c.left + "\n");
    Open();
    EXPECT_EQ(calc_->pos(), c.expected);
    Close();
  }
}

TEST_F(SettingsWindowTest, PositionTextsByTheIntegerRule) {
  struct Case {
    const char* top;
    int expected;
  };
  for (const Case& c :
       {Case{"0x64", 100}, Case{"$64", 100}, Case{"x64", 100},
        Case{"-0x10", 16}, Case{"abc", 110}, Case{"1.5", 110}, Case{"", 110}}) {
    SCOPED_TRACE(c.top);
    WriteIni(std::string("[Form]\nTop=") + c.top + "\n");
    Open();
    EXPECT_EQ(calc_->pos(), QPoint(205, c.expected));
    Close();
  }
}

TEST_F(SettingsWindowTest, ModeAboveOneIsHex) {
  WriteIni("[Form]\nMode=7\n");
  Open();
  EXPECT_TRUE(Checked("RadioGroup1Hex"));
  Close();
  EXPECT_EQ(Ini(), "[Form]\nMode=1\nTop=110\nLeft=205\n");
}

TEST_F(SettingsWindowTest, ModeBelowZeroSelectsNothing) {
  for (const char* stored : {"-5", "-1"}) {
    SCOPED_TRACE(stored);
    WriteIni(std::string("[Form]\nMode=") + stored + "\n");
    Open();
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
    Close();
    EXPECT_EQ(Ini(), "[Form]\nMode=-1\nTop=110\nLeft=205\n");
  }
}

TEST_F(SettingsWindowTest, NoModeThenDecConvertsFromHex) {
  WriteIni("[Form]\nMode=-1\n");
  Open();
  Click("ButtonF");
  Click("ButtonF");
  ClickRadio("RadioGroup1Dec");
  EXPECT_EQ(X(), "255");
  EXPECT_FALSE(Button("ButtonA")->isEnabled());
}

TEST_F(SettingsWindowTest, NoModeThenHexReportsTheFirstUnreadableRegister) {
  WriteIni("[Form]\nMode=-1\n");
  Open();
  Click("ButtonA");
  Click("ButtonEnt");
  Click("Button1");  // X = 1 reads in decimal, Y = A does not
  ModalWatcher watcher(calc_.get());
  ClickRadio("RadioGroup1Hex");
  ASSERT_EQ(watcher.Seen().size(), 1u);
  EXPECT_EQ(watcher.Seen()[0].text, "'A' は整数ではありません.");
  EXPECT_TRUE(Checked("RadioGroup1Hex"));
  EXPECT_EQ(X(), "1");
  EXPECT_EQ(Y(), "A");
}

TEST_F(SettingsWindowTest, ReadOnlyFolderShowsTheWriteErrorAndGoesOn) {
  WriteIni("[Form]\nTop=50\n");
  if (!folder_.MakeReadOnly()) GTEST_SKIP() << "no read-only folder here";
  Open();
  EXPECT_EQ(calc_->pos(), QPoint(205, 50));
  calc_->move(300, 200);
  ModalWatcher watcher(nullptr);
  Close();
  ASSERT_EQ(watcher.Seen().size(), 1u);  // stops at the first key
  EXPECT_EQ(watcher.Seen()[0].title, "Tallyvane");
  EXPECT_EQ(watcher.Seen()[0].text,
            QDir::toNativeSeparators(QString::fromStdString(IniPath())) +
                " に書き込めません.");
  EXPECT_EQ(watcher.Seen()[0].icon, QMessageBox::Critical);
  EXPECT_EQ(Ini(), "[Form]\nTop=50\n");
}

}  // namespace
}  // namespace tallyvane
