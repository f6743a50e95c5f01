// The profile file on Windows: wide paths (folder names that no ANSI code
// page spells), a file held open by other programs, leftovers of killed
// writes, and the system's own line ending for new files.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>

#include "profile/profile_file.h"
#include "profile/profile_io.h"

namespace tallyvane {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

class ProfileFileWinTest : public testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    // Japanese, Greek and an emoji: no single code page has them all.
    folder_ = fs::temp_directory_path() /
              (L"tv\u8a2d\u5b9a\u03a9\U0001F600." + std::to_wstring(random()));
    ASSERT_TRUE(fs::create_directories(folder_));
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  std::vector<std::wstring> Names() const {
    std::vector<std::wstring> names;
    for (const auto& e : fs::directory_iterator(folder_)) {
      names.push_back(e.path().filename().native());
    }
    return names;
  }

  fs::path folder_;
};

TEST_F(ProfileFileWinTest, WritesInAnyFolderWithCrLf) {
  const fs::path path = folder_ / L"tallyvane.ini";
  ProfileFile ini(path);
  EXPECT_EQ(ini.ReadString("Form", "Top", "d"), "d");
  ASSERT_TRUE(ini.WriteString("Form", "Top", "110"));
  ASSERT_TRUE(ini.WriteString("Form", "Left", "205"));
  EXPECT_EQ(ReadAll(path), "[Form]\r\nTop=110\r\nLeft=205\r\n");
  EXPECT_EQ(ProfileFile(path).ReadString("form", "left", ""), "205");
  EXPECT_EQ(Names(), std::vector<std::wstring>{L"tallyvane.ini"});
}

TEST_F(ProfileFileWinTest, AFileHeldOpenByAnotherProgram) {
  const fs::path path = folder_ / L"t.ini";
  WriteAll(path, "[Form]\r\nTop=1\r\n");
  {
    // Held open by an editor or a sync tool that lets others read and
    // write it but not replace it: written in place, as the system's own
    // profile functions write, and nothing left beside it.
    HANDLE held = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(ProfileFile(path).WriteString("Form", "Top", "22"));
    CloseHandle(held);
    EXPECT_EQ(ReadAll(path), "[Form]\r\nTop=22\r\n");
    EXPECT_EQ(Names(), std::vector<std::wstring>{L"t.ini"});
    WriteAll(path, "[Form]\r\nTop=1\r\n");
  }
  {
    // Held by a program that lets nobody else write it: refused, with the
    // file as it was and no temporary file left.
    HANDLE held =
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(ProfileFile(path).WriteString("Form", "Top", "2"));
    CloseHandle(held);
    EXPECT_EQ(ReadAll(path), "[Form]\r\nTop=1\r\n");
    EXPECT_EQ(Names(), std::vector<std::wstring>{L"t.ini"});
  }
  {
    // Held for a moment, as a virus scanner or an indexer holds it: the
    // write waits for it and goes through. The scanner lets go once the
    // write has begun (its temporary file appears in the folder).
    HANDLE held = CreateFileW(path.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    HANDLE names_change = FindFirstChangeNotificationW(
        folder_.c_str(), FALSE, FILE_NOTIFY_CHANGE_FILE_NAME);
    ASSERT_NE(names_change, INVALID_HANDLE_VALUE);
    std::thread scanner([held, names_change] {
      WaitForSingleObject(names_change, INFINITE);
      FindCloseChangeNotification(names_change);
      CloseHandle(held);
    });
    EXPECT_TRUE(ProfileFile(path).WriteString("Form", "Top", "3"));
    scanner.join();
    EXPECT_EQ(ReadAll(path), "[Form]\r\nTop=3\r\n");
    EXPECT_EQ(Names(), std::vector<std::wstring>{L"t.ini"});
  }
}

TEST_F(ProfileFileWinTest, ReadOnlyFilesAndFoldersAreNeverWritten) {
  const fs::path path = folder_ / L"t.ini";
  WriteAll(path, "[Form]\r\nTop=1\r\n");
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(ProfileFile(path).WriteString("Form", "Top", "2"));
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(ReadAll(path), "[Form]\r\nTop=1\r\n");
  const fs::path folder = folder_ / L"dir.ini";
  fs::create_directory(folder);
  ProfileFile ini(folder);
  EXPECT_EQ(ini.ReadString("Form", "Top", "d"), "d");
  EXPECT_FALSE(ini.WriteString("Form", "Top", "2"));
  EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(ProfileFileWinTest, LeftoversGoAndOthersStay) {
  const fs::path path = folder_ / L"t.ini";
  WriteAll(folder_ / L"t.ini.tmp-0123456789abcdef", "ours");
  WriteAll(folder_ / L"t.ini.tmp-other", "not ours");
  ASSERT_TRUE(ProfileFile(path).WriteString("Form", "Top", "1"));
  std::vector<std::wstring> names = Names();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::wstring>{L"t.ini", L"t.ini.tmp-other"}));
}

TEST_F(ProfileFileWinTest, AnotherWritersChangeSurvivesOurs) {
  const fs::path path = folder_ / L"t.ini";
  WriteAll(path, "[Form]\r\nTop=1\r\n");
  int calls = 0;
  ASSERT_TRUE(UpdateProfileBytes(path, [&](std::string_view old) {
    if (++calls == 1) {
      std::ofstream(path, std::ios::binary | std::ios::app)
          << "[Theirs]\r\nk=v\r\n";
    }
    return SetProfileValue(old, "Form", "Top", "2", "\r\n");
  }));
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(ReadAll(path), "[Form]\r\nTop=2\r\n[Theirs]\r\nk=v\r\n");
}

}  // namespace
}  // namespace tallyvane
