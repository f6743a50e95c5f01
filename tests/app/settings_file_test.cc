// The settings file: the value read from what is on disk, and what is on
// disk after a value is written.
#include "app/settings_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <ostream>
#include <string>

#include "forms/words.h"
#include "launch/user_home.h"
#include "profile/profile_io.h"
#include "tests/support/scratch_folder.h"

namespace tallyvane {

// Stands in the namespace of WindowSettings, outside the unnamed one, so that gtest finds it by
// argument-dependent lookup and a failed comparison prints the fields.
std::ostream& operator<<(std::ostream& os, const WindowSettings& s) {
  return os << "{left " << s.left << ", top " << s.top << ", mode " << s.mode
            << (s.position_known ? "" : ", position unknown") << "}";
}

namespace {

TEST(ReadSettingIntegerTest, DecimalOrHexadecimalWithAnyPrefixElseTheDefault) {
  struct Case {
    const char* text;
    std::int32_t value;  // 110 is the default
  };
  // A minus sign counts for decimal only: "-42" is -42, but "-0x10" is 16. Hexadecimal fills 32
  // bits, so "$FFFFFFFF" is -1, while nine digits give the default. Leading spaces pass; a leading
  // tab or a trailing space does not. The smallest value is written as a subtraction because
  // 2147483648 does not fit an int.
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

// The extension of the file's own name only, by each system's rules:
// Windows' "\" and a drive's ":" end a folder's name there, and are
// characters of a file's name elsewhere.
TEST(SettingsPathForTest, ReplacesTheExtension) {
  struct Case {
    const char* program;
    const char* posix;
    const char* windows;
  };
  // Only the last extension goes: "a.b.c" becomes "a.b.ini". In "C:\Tools.v2\tallyvane" the last
  // dot is in the folder's name, so the POSIX rules, which see no folder there, cut everything
  // after "Tools".
  const Case cases[] = {
      {"/opt/tv/tallyvane", "/opt/tv/tallyvane.ini", "/opt/tv/tallyvane.ini"},
      {"/opt/tv/tallyvane.bin", "/opt/tv/tallyvane.ini",
       "/opt/tv/tallyvane.ini"},
      {"/opt/tv.d/tallyvane", "/opt/tv.d/tallyvane.ini",
       "/opt/tv.d/tallyvane.ini"},
      {"/opt/tv/a.b.c", "/opt/tv/a.b.ini", "/opt/tv/a.b.ini"},
      {"/opt/tv/.hidden", "/opt/tv/.ini", "/opt/tv/.ini"},
      {"C:\\Tools\\Tallyvane.exe", "C:\\Tools\\Tallyvane.ini",
       "C:\\Tools\\Tallyvane.ini"},
      {"C:\\Tools.v2\\tallyvane", "C:\\Tools.ini",
       "C:\\Tools.v2\\tallyvane.ini"},
      {"D:tally.v2", "D:tally.ini", "D:tally.ini"},
      {"D:v2.d:tally", "D:v2.ini", "D:v2.d:tally.ini"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SettingsPathFor(c.program, PathRules::kPosix), c.posix)
        << c.program;
    EXPECT_EQ(SettingsPathFor(c.program, PathRules::kWindows), c.windows)
        << c.program;
  }
  // This build's own rules by default.
  EXPECT_EQ(SettingsPathFor("C:\\Tools.v2\\tallyvane"),
            SettingsPathFor("C:\\Tools.v2\\tallyvane", BuildsPathRules()));
}

class SettingsFileTest : public testing::Test {
 protected:
  // A fatal failure here keeps gtest from running the test's body without a scratch folder.
  void SetUp() override { ASSERT_TRUE(folder_.Ok()); }

  std::string IniPath() const { return folder_.File("tallyvane.ini"); }
  // Each call builds a new object, so a saved value can reach a later Load only through the file.
  SettingsFile File() const {
    return SettingsFile(QString::fromStdString(IniPath()));
  }
  void WriteIni(const std::string& content) {
    ScratchFolder::WriteFile(IniPath(), content);
  }
  std::string Ini() const { return ScratchFolder::ReadFile(IniPath()); }

  ScratchFolder folder_;
};

TEST_F(SettingsFileTest, NoFileGivesTheDesignStateAndIsMadeByTheWrite) {
  EXPECT_EQ(File().Load(),
            (WindowSettings{.left = 205, .top = 110, .mode = 1}));
  EXPECT_TRUE(folder_.Names().empty());  // reading creates nothing
  File().Save(WindowSettings{.left = 205, .top = 110, .mode = 1});
  // New files get the system's own line ending.
  const std::string nl(NativeNewLine());
  EXPECT_EQ(Ini(),
            "[Form]" + nl + "Top=110" + nl + "Left=205" + nl + "Mode=1" + nl);
}

TEST_F(SettingsFileTest, OnlyTheThreeKeysChange) {
  WriteIni(
      "; mine\r\n[Other]\r\nKeep=this\r\n[Form]\r\nTop=-20\r\n"
      "Left=-150\r\nMode=0\r\n");
  EXPECT_EQ(File().Load(),
            (WindowSettings{.left = -150, .top = -20, .mode = 0}));
  File().Save(WindowSettings{.left = 40, .top = 30, .mode = 0});
  EXPECT_EQ(Ini(),
            "; mine\r\n[Other]\r\nKeep=this\r\n[Form]\r\nTop=30\r\n"
            "Left=40\r\nMode=0\r\n");
  // Keys are written in the order Top, Left, Mode, each after what its
  // section has.
  WriteIni("[Form]\nMode=7\n");
  EXPECT_EQ(File().Load().mode, 7);  // as stored; the window takes it as Hex
  // Mode is changed where it stands, and the two added lines end in the "\n" the file already
  // uses, whatever the system's own line ending is.
  File().Save(WindowSettings{.left = 205, .top = 110, .mode = 1});
  EXPECT_EQ(Ini(), "[Form]\nMode=1\nTop=110\nLeft=205\n");
}

TEST_F(SettingsFileTest, ValuesByTheIntegerRule) {
  struct Case {
    const char* top;
    int expected;
  };
  // A Top that does not read falls back to 110, Top's own default, and the missing Left to 205.
  // The -5 shows that Load hands on a mode that is no valid index.
  for (const Case& c : {Case{"0x64", 100}, Case{"$64", 100}, Case{"x64", 100},
                        Case{"-0x10", 16}, Case{"abc", 110}, Case{"1.5", 110},
                        Case{"", 110}, Case{"-2147483648", -2147483647 - 1}}) {
    SCOPED_TRACE(c.top);
    WriteIni(std::string("[Form]\nTop=") + c.top + "\nMode=-5\n");
    EXPECT_EQ(File().Load(),
              (WindowSettings{.left = 205, .top = c.expected, .mode = -5}));
  }
}

// The bits panel's key: absent, it is no setting and is not written (the
// file stays as it was); present, it reads by the integer rule, a value that
// does not read as off; a file that cannot be read gives none.
TEST_F(SettingsFileTest, BitsIsWrittenOnlyWhereItIsHeld) {
  struct Case {
    const char* file;
    int read;
  };
  for (const Case& c :
       {Case{"[Form]\nMode=1\n", kNoSetting}, Case{"[Form]\nBits=1\n", 1},
        Case{"[Form]\nBits=0\n", 0}, Case{"[Form]\nBits=$10\n", 16},
        Case{"[Form]\nBits=abc\n", 0}, Case{"[Form]\nBits=\n", 0}}) {
    SCOPED_TRACE(c.file);
    WriteIni(c.file);
    EXPECT_EQ(File().Load().bits, c.read);
  }
  WriteIni("[Form]\r\nTop=30\r\nLeft=40\r\nMode=0\r\n");
  File().Save(WindowSettings{.left = 40, .top = 30, .mode = 0});
  EXPECT_EQ(Ini(), "[Form]\r\nTop=30\r\nLeft=40\r\nMode=0\r\n");
  File().Save(WindowSettings{.left = 40, .top = 30, .mode = 0, .bits = 1});
  EXPECT_EQ(Ini(), "[Form]\r\nTop=30\r\nLeft=40\r\nMode=0\r\nBits=1\r\n");
  ScratchFolder::WriteFile(IniPath(), std::string(17 * 1024 * 1024, 'x'));
  EXPECT_EQ(File().Load().bits, kNoSetting);
}

TEST_F(SettingsFileTest, AnUnknownPositionKeepsTheStoredOne) {
  WriteIni("[Form]\nTop=50\nLeft=60\nMode=1\n");
  // The zeros in left and top must not reach the file; only Mode goes from 1 to 0.
  File().Save(
      WindowSettings{.left = 0, .top = 0, .mode = 0, .position_known = false});
  EXPECT_EQ(Ini(), "[Form]\nTop=50\nLeft=60\nMode=0\n");
}

TEST_F(SettingsFileTest, ARefusedWriteNamesTheFileAndStopsAtTheFirstKey) {
  WriteIni("[Form]\nTop=50\n");
  if (!folder_.MakeReadOnly()) GTEST_SKIP() << "no read-only folder here";
  // Reading still works in the read-only folder, and the missing Left and Mode take their
  // defaults.
  EXPECT_EQ(File().Load(), (WindowSettings{.left = 205, .top = 50, .mode = 1}));
  try {
    File().Save(WindowSettings{.left = 300, .top = 200, .mode = 0});
    // Without this a Save that returned normally would pass the test unnoticed.
    ADD_FAILURE() << "the write was not refused";
  } catch (const SettingsWriteError& e) {
    EXPECT_EQ(
        QString::fromUtf8(e.what()),
        Words(words::kCannotWrite)
            .arg(QDir::toNativeSeparators(QString::fromStdString(IniPath()))));
  }
  // Top is the first key written. It keeps 50, and neither Left nor Mode has been added after it.
  EXPECT_EQ(Ini(), "[Form]\nTop=50\n");
}

TEST_F(SettingsFileTest, OnlyTheConfigurationFolderIsMade) {
  const std::string gone = folder_.File("gone");
  const QString path = QString::fromStdString(gone + "/tallyvane.ini");
  // Without the second argument a missing folder is an error and stays missing; with true, below,
  // Save makes it first.
  EXPECT_THROW(SettingsFile(path).Save(WindowSettings{}), SettingsWriteError);
  EXPECT_TRUE(folder_.Names().empty());  // a folder beside the program
  SettingsFile(path, true).Save(WindowSettings{});
  EXPECT_EQ(ScratchFolder::ReadFile(gone + "/tallyvane.ini").substr(0, 6),
            "[Form]");
}

// A HOME that names no home leaves the configuration folder to the one the
// password database gives, never the file system's root.
TEST(SettingsPathTest, NoHomeInTheEnvironmentTakesTheUsersOwn) {
  // Both variables are read before they are changed, because they belong to the whole process and
  // later tests see them too.
  const QByteArray home = qgetenv("HOME");
  const QByteArray config = qgetenv("XDG_CONFIG_HOME");
  // If set, this variable would name the configuration folder by itself, and HOME would not be
  // consulted.
  qunsetenv("XDG_CONFIG_HOME");
  const QString expected = QString::fromStdString(HomeOfUser()) +
                           QStringLiteral("/.config/tallyvane/tallyvane.ini");
  // An empty HOME and a relative one are both set but unusable; the unset one follows after the
  // loop.
  for (const char* value : {"", "relative/home"}) {
    qputenv("HOME", value);
    EXPECT_EQ(SettingsFile::PathInConfigHome(), expected) << value;
  }
  qunsetenv("HOME");
  EXPECT_EQ(SettingsFile::PathInConfigHome(), expected);
  qputenv("HOME", home);
  // qgetenv gives a null array for a variable that was not set, which must then stay unset instead
  // of becoming empty.
  if (!config.isNull()) qputenv("XDG_CONFIG_HOME", config);
}

}  // namespace
}  // namespace tallyvane
