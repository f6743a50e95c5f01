/*
 * Two functions that work on profile text are tried on tables of small inputs: one finds a key's
 * value, the other returns the text with that key set, and each text it returns is read back with
 * the first. ProfileFile then does the same through a path, on real files in a ScratchFolder.
 * Those tests compare raw bytes, links, modes and folder listings after a write that succeeded or
 * was refused. Where the scratch folder cannot be made read-only or put on a small disk, the test
 * that needs it is skipped.
 */
#include "platform/profile_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "tests/support/scratch_folder.h"

namespace tallyvane {
namespace {

// The rows fix the reader's rules: names match without regard to case, blanks around names and
// values go, and one pair of equal quotes is taken off, so " 1 " keeps its inner blanks while "12'
// stays as it is. The first section of a name is the one searched: with Top in a second [Form] the
// answer is nullopt, not 2.
TEST(ProfileTextTest, FindsValuesByTheProfileRules) {
  struct Case {
    const char* content;
    const char* section;
    const char* key;
    // nullopt means the key was not found. A line Top= with nothing after it is found, and gives
    // an empty string.
    std::optional<std::string> value;
  };
  const Case cases[] = {
      {"[Form]\nTop=110\n", "Form", "Top", "110"},
      {"[form]\r\ntOP=7\r\n", "FORM", "Top", "7"},
      {"  [ Form ]  \n  Top  =  5  \n", "Form", "Top", "5"},
      {"[Form]\nTop=\"12\"\n", "Form", "Top", "12"},
      {"[Form]\nTop='12'\n", "Form", "Top", "12"},
      {"[Form]\nTop=\"12'\n", "Form", "Top", "\"12'"},
      {"[Form]\nTop= \" 1 \" \n", "Form", "Top", " 1 "},
      {"[Form]\nTop=\n", "Form", "Top", ""},
      {"[Form]\nTop=a=b\n", "Form", "Top", "a=b"},
      {"[Form]\n;Top=3\nTop=4\n", "Form", "Top", "4"},
      {"[Form]\nTop=1\nTop=2\n", "Form", "Top", "1"},
      {"[Form]\nLeft=1\n[Form]\nTop=2\n", "Form", "Top", std::nullopt},
      {"\xEF\xBB\xBF[Form]\nTop=3\n", "Form", "Top", "3"},
      {"junk\n[Form]\nnonsense\nTop=1", "Form", "Top", "1"},
      {"Top=1\n[Form]\n", "Form", "Top", std::nullopt},
      {"[Other]\nTop=1\n", "Form", "Top", std::nullopt},
      {"[Form\nTop=9\n", "Form", "Top", "9"},
      {"", "Form", "Top", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    EXPECT_EQ(FindProfileValue(c.content, c.section, c.key), c.value);
  }
  // Binary bytes and NULs are just bytes.
  const std::string binary("[Form]\nTop=1\0002\n\xFF\x00\x01", 18);
  // The lengths are spelled out because a plain C string would end at its first NUL. The octal
  // escape takes three digits, so the value is the three bytes 1, NUL and 2.
  EXPECT_EQ(FindProfileValue(binary, "Form", "Top"), std::string("1\0002", 3));
}

// A replaced line keeps its indent and the key as the file spells it, but loses the blanks around
// the equals sign and at the end: "TOP = 1 " becomes TOP=7. A new key goes after the section's
// last line that is not blank, with the file's own line ending, and a missing section is added at
// the end of the text.
TEST(ProfileTextTest, WritesOnlyTheKeyAndKeepsEveryOtherByte) {
  struct Case {
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
  };
  const Case cases[] = {
      {"", "Form", "Top", "110", "[Form]\nTop=110\n"},
      {"[Form]\r\nTop=1\r\nLeft=2\r\n", "Form", "Top", "5",
       "[Form]\r\nTop=5\r\nLeft=2\r\n"},
      {"[form]\nTOP = 1 \n", "Form", "Top", "7", "[form]\nTOP=7\n"},
      {"  [ Form ]\n  Top  =  5  \n", "Form", "Top", "6",
       "  [ Form ]\n  Top=6\n"},
      {"[Form]\nTop=1\n\n[Other]\nx=1\n", "Form", "Mode", "1",
       "[Form]\nTop=1\nMode=1\n\n[Other]\nx=1\n"},
      {"[Form]\n\n", "Form", "Top", "1", "[Form]\nTop=1\n\n"},
      {"[Form]\nTop=1", "Form", "Mode", "0", "[Form]\nTop=1\nMode=0\n"},
      {"[Form]\nTop=1", "Form", "Top", "2", "[Form]\nTop=2"},
      {"[Form]\nTop=\r", "Form", "Left", "2", "[Form]\nTop=\r\nLeft=2\n"},
      {"[Other]\nx=1", "Form", "Top", "1", "[Other]\nx=1\n[Form]\nTop=1\n"},
      {"[Other]\r\nx=1\r\n", "Form", "Top", "1",
       "[Other]\r\nx=1\r\n[Form]\r\nTop=1\r\n"},
      {"; settings\n[Form]\n;Top=3\nTop=4\n", "Form", "Top", "9",
       "; settings\n[Form]\n;Top=3\nTop=9\n"},
      {"[Form]\nTop=1\n[Form]\nTop=2\n", "Form", "Top", "5",
       "[Form]\nTop=5\n[Form]\nTop=2\n"},
      {"\xEF\xBB\xBF[Form]\nTop=3\n", "Form", "Top", "4",
       "\xEF\xBB\xBF[Form]\nTop=4\n"},
      {"junk\n[Form]\nnonsense\nTop=1\n", "Form", "Mode", "1",
       "junk\n[Form]\nnonsense\nTop=1\nMode=1\n"},
      {"[Form]\r\nTop=1\nLeft=2\r\n", "Form", "Left", "3",
       "[Form]\r\nTop=1\nLeft=3\r\n"},
      {"[Form]\nTop=1\n", "Form", "Top", "-16", "[Form]\nTop=-16\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    const std::string after =
        SetProfileValue(c.before, c.section, c.key, c.value, "\n");
    EXPECT_EQ(after, c.after);
    // Reading the result back shows that writer and reader settle on the same line, also when a
    // section occurs twice.
    EXPECT_EQ(FindProfileValue(after, c.section, c.key), c.value);
  }
  // A new file takes the line ending it is given.
  EXPECT_EQ(SetProfileValue("", "Form", "Top", "1", "\r\n"),
            "[Form]\r\nTop=1\r\n");
}

TEST(ProfileTextTest, ReadsHugeAndManySectionsWithoutTrouble) {
  std::string content(1 << 20, 'x');  // one huge line without an ending
  content += "\n";
  for (int i = 0; i < 5000; ++i) {
    content += "[S" + std::to_string(i) + "]\nk=" + std::to_string(i) + "\n";
  }
  content += "[Form]\nTop=3";
  EXPECT_EQ(FindProfileValue(content, "s4999", "K"), "4999");
  EXPECT_EQ(FindProfileValue(content, "Form", "Top"), "3");
  const std::string written =
      SetProfileValue(content, "Form", "Top", "4", "\n");
  // Top stands in the last line, which has no ending, so changing the digit 3 to 4 keeps the size
  // and may touch the last byte only.
  EXPECT_EQ(written.size(), content.size());
  EXPECT_EQ(written.substr(0, written.size() - 1),
            content.substr(0, content.size() - 1));
}

class ProfileFileTest : public testing::Test {
 protected:
  ScratchFolder folder_;
};

TEST_F(ProfileFileTest, CreatedOnlyByTheFirstWrite) {
  ASSERT_TRUE(folder_.Ok());
  ProfileFile ini(folder_.File("t.ini"));
  EXPECT_EQ(ini.ReadString("Form", "Top", "dflt"), "dflt");
  EXPECT_TRUE(folder_.Names().empty());
  ASSERT_TRUE(ini.WriteString("Form", "Top", "110"));
  ASSERT_TRUE(ini.WriteString("Form", "Left", "205"));
  EXPECT_EQ(ScratchFolder::ReadFile(folder_.File("t.ini")),
            "[Form]\nTop=110\nLeft=205\n");
  // The second write had a file to replace, and left nothing beside it in the folder.
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"t.ini"});
  EXPECT_EQ(ini.ReadString("form", "LEFT", ""), "205");
}

TEST_F(ProfileFileTest, KeepsPermissionsAndFollowsLinks) {
  ASSERT_TRUE(folder_.Ok());
  const std::string real = folder_.File("real.ini");
  ScratchFolder::WriteFile(real, "[Form]\r\nTop=1\r\n");
  chmod(real.c_str(), 0640);
  ASSERT_EQ(symlink("real.ini", folder_.File("link.ini").c_str()), 0);
  ProfileFile ini(folder_.File("link.ini"));
  ASSERT_TRUE(ini.WriteString("Form", "Top", "2"));
  EXPECT_EQ(ScratchFolder::ReadFile(real), "[Form]\r\nTop=2\r\n");
  struct stat st;
  // lstat looks at the link itself. Had the write put a new file at the link's name, a regular
  // file would be found here.
  ASSERT_EQ(lstat(folder_.File("link.ini").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(stat(real.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(ProfileFileTest, RefusedWriteFailsAndLeavesTheFileAlone) {
  ASSERT_TRUE(folder_.Ok());
  const std::string path = folder_.File("t.ini");
  ScratchFolder::WriteFile(path, "[Form]\nTop=1\n");
  if (!folder_.MakeReadOnly()) GTEST_SKIP() << "no read-only folder here";
  ProfileFile ini(path);
  EXPECT_FALSE(ini.WriteString("Form", "Top", "2"));
  EXPECT_FALSE(ProfileFile(folder_.File("new.ini")).WriteString("F", "k", "v"));
  EXPECT_EQ(ScratchFolder::ReadFile(path), "[Form]\nTop=1\n");
  EXPECT_EQ(ini.ReadString("Form", "Top", ""), "1");
}

TEST(ProfileFileDiskTest, FolderWithoutRoomForNewFilesIsWrittenInPlace) {
  ScratchFolder folder(1 << 20);
  if (!folder.Ok()) GTEST_SKIP() << "needs root for a tmpfs";
  const std::string path = folder.File("t.ini");
  ScratchFolder::WriteFile(path, "[Other]\r\nx=1\r\n[Form]\r\nTop=1\r\n");
  ASSERT_TRUE(folder.MakeReadOnlyExcept("t.ini"));
  ProfileFile ini(path);
  ASSERT_TRUE(ini.WriteString("Form", "Top", "12345"));
  // The line shrinks from Top=12345 to Top=2. Written over the old bytes without cutting the file,
  // it would leave 45 and a line ending behind.
  ASSERT_TRUE(ini.WriteString("Form", "Top", "2"));  // shorter again
  EXPECT_EQ(ScratchFolder::ReadFile(path),
            "[Other]\r\nx=1\r\n[Form]\r\nTop=2\r\n");
}

TEST(ProfileFileDiskTest, FullDiskLeavesTheOldFileWhole) {
  ScratchFolder folder(64 << 10);
  if (!folder.Ok()) GTEST_SKIP() << "needs root for a tmpfs";
  const std::string path = folder.File("t.ini");
  const std::string before = "[Form]\nTop=1\nLeft=2\nMode=1\n";
  ScratchFolder::WriteFile(path, before);
  ASSERT_TRUE(folder.Fill());
  ProfileFile ini(path);
  // The value alone is 8 KiB, to ask for more room than the filled disk has left.
  EXPECT_FALSE(ini.WriteString("Form", "Comment", std::string(8192, 'c')));
  EXPECT_EQ(ScratchFolder::ReadFile(path), before);
  for (const std::string& name : folder.Names()) {
    // rfind at position 0 tests for a prefix, so a temporary file left by the failed write would
    // be reported by its name.
    EXPECT_TRUE(name == "t.ini" || name.rfind("filler", 0) == 0) << name;
  }
}

}  // namespace
}  // namespace tallyvane
