// The profile file on a real Linux file system, including what a hostile or
// unlucky environment puts at its name: links, FIFOs, devices, files of
// other users, huge files, kills in the middle of a write, and other writers.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <regex>
#include <string>

#include "profile/profile_file.h"
#include "profile/profile_io.h"
#include "tests/support/scratch_folder.h"

namespace tallyvane {
namespace {

// Serves as user id and as group id, for the child process and for files handed to another owner.
constexpr uid_t kNobody = 65534;

// Runs `body` in a child process as the unprivileged user, and gives its
// exit status (0 for success, as `body` returns true).
int AsNobody(const std::function<bool()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    // The order matters: once the user id is given up, the process may no longer change its
    // groups. Setting the real, effective and saved ids together leaves no way back to root.
    if (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) ||
        setresuid(kNobody, kNobody, kNobody) != 0) {
      // A failed switch gives 2, apart from the 1 of a body that returned false; a child ended by
      // a signal gives 3 below.
      _exit(2);
    }
    // _exit leaves without the exit handlers inherited from the test program. A failed expectation
    // inside the body would stay in the child's memory, so bodies report by their return value.
    _exit(body() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 3;
}

// What a file is on disk, to show that a refused write left it alone.
struct FileState {
  bool exists = false;
  mode_t type_and_mode = 0;
  ino_t inode = 0;
  uid_t owner = 0;
  gid_t group = 0;
  std::string content;

  static FileState Of(const std::string& path) {
    FileState s;
    struct stat st;
    // lstat describes a link itself, not what it leads to. A name that does not exist gives the
    // default state, with exists false.
    if (lstat(path.c_str(), &st) != 0) return s;
    s.exists = true;
    s.type_and_mode = st.st_mode;
    s.inode = st.st_ino;
    s.owner = st.st_uid;
    s.group = st.st_gid;
    // Other kinds are not opened, because reading a FIFO would wait for a writer and a device may
    // never end. From 1 MiB on, the content is left empty too.
    if (S_ISREG(st.st_mode) && st.st_size < (1 << 20)) {
      s.content = ScratchFolder::ReadFile(path);
    }
    return s;
  }
  // The inode takes part in the comparison, so a file replaced by an identical copy counts as
  // changed.
  bool operator==(const FileState&) const = default;
};

// Lets a failed comparison print both states, with the mode in octal as chmod takes it.
std::ostream& operator<<(std::ostream& os, const FileState& s) {
  return os << "{exists " << s.exists << ", mode 0" << std::oct
            << s.type_and_mode << std::dec << ", inode " << s.inode
            << ", owner " << s.owner << ":" << s.group << ", \"" << s.content
            << "\"}";
}

class ProfileFilePosixTest : public testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so the tests need not check the
  // folder again.
  void SetUp() override { ASSERT_TRUE(folder_.Ok()); }
  std::string File(const std::string& name) const { return folder_.File(name); }
  ScratchFolder folder_;
};

TEST_F(ProfileFilePosixTest, CreatedOnlyByTheFirstWrite) {
  ProfileFile ini(File("t.ini"));
  EXPECT_EQ(ini.ReadString("Form", "Top", "dflt"), "dflt");
  EXPECT_TRUE(folder_.Names().empty());
  ASSERT_TRUE(ini.WriteString("Form", "Top", "110"));
  ASSERT_TRUE(ini.WriteString("Form", "Left", "205"));
  EXPECT_EQ(ScratchFolder::ReadFile(File("t.ini")),
            "[Form]\nTop=110\nLeft=205\n");
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"t.ini"});
  EXPECT_EQ(ini.ReadString("form", "LEFT", ""), "205");
}

// Each row puts something else at the profile's name. A read has to return the default without
// hanging, and a write has to fail without replacing what is there.
TEST_F(ProfileFilePosixTest, OnlyARegularFileOfASaneSizeIsRead) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
  };
  const Case cases[] = {
      {"a FIFO", [](const std::string& p) { mkfifo(p.c_str(), 0666); }},
      {"a folder", [](const std::string& p) { mkdir(p.c_str(), 0700); }},
      {"a link to /dev/zero",
       [](const std::string& p) { (void)!symlink("/dev/zero", p.c_str()); }},
      {"a link to /dev/null",
       [](const std::string& p) { (void)!symlink("/dev/null", p.c_str()); }},
      {"a socket",
       [](const std::string& p) {
         const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un addr{};
         addr.sun_family = AF_UNIX;
         // The address was zeroed and at most its size less one is copied, so the path stays ended
         // by a NUL.
         p.copy(addr.sun_path, sizeof addr.sun_path - 1);
         (void)!bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
         // Closing the descriptor leaves the socket's name in the folder, which is what the row
         // needs.
         close(fd);
       }},
      {"a file beyond the size limit",
       [](const std::string& p) {
         // The text holds a valid Top=1 and is then stretched to one byte over the limit, so the
         // size is the one reason for getting the default.
         ScratchFolder::WriteFile(p, "[Form]\nTop=1\n");
         (void)!truncate(p.c_str(), kMaxProfileBytes + 1);
       }},
      {"a link loop",
       [](const std::string& p) { (void)!symlink(p.c_str(), p.c_str()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = File("t.ini");
    c.make(path);
    const FileState before = FileState::Of(path);
    ASSERT_TRUE(before.exists);
    ProfileFile ini(path);
    EXPECT_EQ(ini.ReadString("Form", "Top", "dflt"), "dflt");
    // And it is never written over.
    EXPECT_FALSE(ini.WriteString("Form", "Top", "5"));
    EXPECT_EQ(FileState::Of(path), before);
    EXPECT_EQ(folder_.Names(), std::vector<std::string>{"t.ini"});
    // rmdir removes the folder row and unlink the others. The name must be free again, or the next
    // row could not be made.
    unlink(path.c_str());
    rmdir(path.c_str());
  }
}

// The size limit scaled down: the same rule on a file of KiB.
constexpr std::size_t kSmallLimit = std::size_t{64} << 10;

TEST_F(ProfileFilePosixTest, AFileAtTheLimitIsRead) {
  const std::string path = File("t.ini");
  std::string content = "[Form]\nTop=7\n";
  // The 13 bytes of text are filled up with empty lines to exactly 65,536 bytes.
  content.resize(kSmallLimit, '\n');
  ScratchFolder::WriteFile(path, content);
  ProfileFile ini(path, kSmallLimit);
  EXPECT_EQ(ini.ReadString("Form", "Top", ""), "7");
  // The file stays at the limit, so it is written.
  ASSERT_TRUE(ini.WriteString("Form", "Top", "8"));
  // Changing 7 to 8 keeps the length; the value 10 tried next would make it 65,537.
  EXPECT_EQ(ScratchFolder::ReadFile(path).substr(0, 14), "[Form]\nTop=8\n\n");
  // One byte more would make a file the program refuses to read.
  EXPECT_FALSE(ini.WriteString("Form", "Top", "10"));
}

TEST_F(ProfileFilePosixTest, KeepsOwnerGroupAndModeAndFollowsLinks) {
  const std::string real = File("real.ini");
  ScratchFolder::WriteFile(real, "[Form]\r\nTop=1\r\n");
  // The mode is set by chmod so that the umask has no say in it, and it differs from what a new
  // file would usually get.
  chmod(real.c_str(), 0640);
  const bool root = geteuid() == 0;
  if (root) {
    // A file that root creates belongs to root, so a write that replaces this one has to hand the
    // new file to the old owner and group.
    ASSERT_EQ(chown(real.c_str(), kNobody, kNobody), 0);
  }
  ASSERT_EQ(symlink("real.ini", File("link.ini").c_str()), 0);
  ProfileFile ini(File("link.ini"));
  ASSERT_TRUE(ini.WriteString("Form", "Top", "2"));
  EXPECT_EQ(ScratchFolder::ReadFile(real), "[Form]\r\nTop=2\r\n");
  struct stat st;
  ASSERT_EQ(lstat(File("link.ini").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(stat(real.c_str(), &st), 0);
  // The mask 07777 covers the set-id and sticky bits too, so none may be added by the write.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  if (root) {
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, kNobody);
  }
}

// A write that is refused leaves the file, what a link at its name leads
// to, and the folder as they were, with no temporary file behind.
struct RefusedCase {
  const char* what;
  bool not_ours;  // another user's: not read either
  std::function<void(const ScratchFolder&)> make;  // makes t.ini
  const char* watched;                             // the file to compare
};

// Every case gets a folder of its own, so nothing left by one can affect the next. The watched
// file may be the target of the link at t.ini, and therefore both are recorded and compared.
void ExpectRefused(const RefusedCase& c) {
  SCOPED_TRACE(c.what);
  ScratchFolder folder;
  ASSERT_TRUE(folder.Ok());
  c.make(folder);
  const std::string watched = folder.File(c.watched);
  const FileState before = FileState::Of(watched);
  const FileState link_before = FileState::Of(folder.File("t.ini"));
  ProfileFile ini(folder.File("t.ini"));
  // The other cases are not asked for a value, since refusing a write does not imply refusing a
  // read: the read-only file may still be read.
  if (c.not_ours) {
    EXPECT_EQ(ini.ReadString("Form", "Top", "none"), "none");
  }
  EXPECT_FALSE(ini.WriteString("Form", "Top", "2"));
  EXPECT_EQ(FileState::Of(watched), before);
  EXPECT_EQ(FileState::Of(folder.File("t.ini")), link_before);
  for (const std::string& name : folder.Names()) {
    // Temporary files carry .tmp- in their names, so one left by the refused write shows up here.
    EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
  }
}

TEST_F(ProfileFilePosixTest, RefusedWritesLeaveEverythingAsItWas) {
  const RefusedCase cases[] = {
      {"a read-only file", false,
       [](const ScratchFolder& f) {
         ScratchFolder::WriteFile(f.File("t.ini"), "[Form]\nTop=1\n");
         // Replacing a file by renaming another over it needs rights on the folder, not on the
         // file. The missing write permission therefore has to be respected by the program's own
         // check, for root as well.
         chmod(f.File("t.ini").c_str(), 0444);
       },
       "t.ini"},
      {"a link to a FIFO", false,
       [](const ScratchFolder& f) {
         mkfifo(f.File("fifo").c_str(), 0600);
         (void)!symlink("fifo", f.File("t.ini").c_str());
       },
       "fifo"},
      {"a link to nowhere", false,
       [](const ScratchFolder& f) {
         (void)!symlink("nowhere", f.File("t.ini").c_str());
       },
       "t.ini"},
  };
  for (const RefusedCase& c : cases) ExpectRefused(c);
}

TEST_F(ProfileFilePosixTest, RefusedWritesThroughOtherUsersFiles) {
  if (geteuid() != 0)
    GTEST_SKIP() << "needs root to make the other user's file";
  const RefusedCase cases[] = {
      {"a link to a device", false,
       [](const ScratchFolder& f) {
         mknod(f.File("dev").c_str(), S_IFCHR | 0666, makedev(1, 3));
         (void)!symlink("dev", f.File("t.ini").c_str());
       },
       "dev"},
      {"a link another user planted in a shared folder", true,
       [](const ScratchFolder& f) {
         // A shared folder in the manner of /tmp: anyone may add names, and the sticky bit keeps
         // users from removing each other's.
         chmod(f.Path().c_str(), 01777);
         ScratchFolder::WriteFile(f.File("secret"), "root only\n");
         chmod(f.File("secret").c_str(), 0600);
         (void)!symlink("secret", f.File("t.ini").c_str());
         (void)!lchown(f.File("t.ini").c_str(), kNobody, kNobody);
       },
       "secret"},
      {"a link another user planted in a folder others may write", true,
       [](const ScratchFolder& f) {
         // Without the sticky bit, Linux's own protection of links in shared folders does not
         // apply, so the refusal has to come from the program.
         chmod(f.Path().c_str(), 0777);
         ScratchFolder::WriteFile(f.File("notes.txt"), "root only\n");
         chmod(f.File("notes.txt").c_str(), 0600);
         (void)!symlink("notes.txt", f.File("t.ini").c_str());
         (void)!lchown(f.File("t.ini").c_str(), kNobody, kNobody);
       },
       "notes.txt"},
      {"a link another user planted in a folder its group may write", true,
       [](const ScratchFolder& f) {
         // Write permission for the group is enough to make a link of another user suspect.
         chmod(f.Path().c_str(), 0775);
         ScratchFolder::WriteFile(f.File("notes.txt"), "root only\n");
         (void)!symlink("notes.txt", f.File("t.ini").c_str());
         (void)!lchown(f.File("t.ini").c_str(), kNobody, kNobody);
       },
       "notes.txt"},
  };
  for (const RefusedCase& c : cases) ExpectRefused(c);
}

// The counterpart to the refused links: one is refused when another user owns it and others may
// write the folder. Each row here has one of these two conditions without the other.
TEST_F(ProfileFilePosixTest, LinksThatNobodyElseCouldPlantAreFollowed) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to make the other user";
  // Root's link in a folder others may write; another user's link in a
  // folder of ours that nobody else may write.
  struct Case {
    const char* what;
    mode_t folder_mode;
    uid_t link_owner;
  };
  for (const Case& c : {Case{"root's link, open folder", 0777, 0},
                        Case{"their link, private folder", 0755, kNobody}}) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    ASSERT_TRUE(folder.Ok());
    chmod(folder.Path().c_str(), c.folder_mode);
    ScratchFolder::WriteFile(folder.File("real.ini"), "[Form]\nTop=1\n");
    ASSERT_EQ(symlink("real.ini", folder.File("t.ini").c_str()), 0);
    // lchown changes the owner of the link, where chown would follow it and change real.ini.
    ASSERT_EQ(lchown(folder.File("t.ini").c_str(), c.link_owner, c.link_owner),
              0);
    ProfileFile ini(folder.File("t.ini"));
    EXPECT_EQ(ini.ReadString("Form", "Top", ""), "1");
    EXPECT_TRUE(ini.WriteString("Form", "Top", "2"));
    EXPECT_EQ(ScratchFolder::ReadFile(folder.File("real.ini")),
              "[Form]\nTop=2\n");
  }
}

TEST_F(ProfileFilePosixTest, NoFileIsWrittenThatWouldNotReadAgain) {
  // Just under the limit, without the key: adding it would go over.
  const std::string path = File("t.ini");
  // 7 bytes of header, 65,527 semicolons and a newline make 65,535. The line Mode=1 with its
  // ending needs 7 more, which gives 65,542 against a limit of 65,536.
  const std::string big = "[Form]\n" + std::string(kSmallLimit - 9, ';') + "\n";
  ASSERT_EQ(big.size(), kSmallLimit - 1);
  ScratchFolder::WriteFile(path, big);
  ProfileFile ini(path, kSmallLimit);
  EXPECT_FALSE(ini.WriteString("Form", "Mode", "1"));
  EXPECT_EQ(ScratchFolder::ReadFile(path), big);
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"t.ini"});
}

TEST_F(ProfileFilePosixTest, AWriteOverTheFileSizeLimitFailsCleanly) {
  // As the program runs: a write over the limit fails instead of ending it.
  const std::string path = File("t.ini");
  ScratchFolder::WriteFile(path, "[Form]\nTop=1\n");
  // The limit is set in a child because it holds for the whole process, and a lowered hard limit
  // cannot be raised again without privileges.
  const pid_t child = fork();
  if (child == 0) {
    // By default this signal ends the process. Ignored, it lets the write call return an error
    // that the program can handle.
    signal(SIGXFSZ, SIG_IGN);
    // Four bytes are fewer than the 13 of the new text, so no complete file can be written.
    const struct rlimit limit = {4, 4};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(ProfileFile(path).WriteString("Form", "Top", "2") ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // An end by signal would mean that the write was cut off, not refused.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);  // refused
  EXPECT_EQ(ScratchFolder::ReadFile(path), "[Form]\nTop=1\n");
  // The part that did fit under the limit must not stay behind as a temporary file.
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"t.ini"});
}

TEST_F(ProfileFilePosixTest, AnotherUsersFileInOurFolderIsNotOursToReplace) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to make the other user";
  // The folder is the unprivileged user's; the file in it is root's.
  ASSERT_EQ(chown(folder_.Path().c_str(), kNobody, kNobody), 0);
  const std::string path = File("t.ini");
  ScratchFolder::WriteFile(path, "[Form]\nTop=1\n");
  // Readable by the other user, so the read must succeed and just the write is refused.
  chmod(path.c_str(), 0644);
  const FileState before = FileState::Of(path);
  // As owner of the folder, this user could rename a new file over root's. The state compared
  // afterwards includes inode and owner, which such a replacement would change.
  EXPECT_EQ(AsNobody([&] {
              ProfileFile ini(path);
              return ini.ReadString("Form", "Top", "") == "1" &&
                     !ini.WriteString("Form", "Top", "2");
            }),
            0);
  EXPECT_EQ(FileState::Of(path), before);
  // Their own file in the same folder they write as usual.
  const std::string own = File("own.ini");
  // The first write creates the file, the second replaces one that the user already owns.
  EXPECT_EQ(AsNobody([&] {
              ProfileFile ini(own);
              return ini.WriteString("Form", "Top", "2") &&
                     ini.WriteString("Form", "Left", "3");
            }),
            0);
  EXPECT_EQ(ScratchFolder::ReadFile(own), "[Form]\nTop=2\nLeft=3\n");
  EXPECT_EQ(FileState::Of(own).owner, kNobody);
}

TEST_F(ProfileFilePosixTest, ARefusingFolderKeepsTheOldFile) {
  const std::string path = File("t.ini");
  ScratchFolder::WriteFile(path, "[Form]\nTop=1\n");
  if (!folder_.MakeReadOnly()) GTEST_SKIP() << "no read-only folder here";
  ProfileFile ini(path);
  EXPECT_FALSE(ini.WriteString("Form", "Top", "2"));
  // An existing file and a new one are both refused, as either write needs a new name in the
  // folder.
  EXPECT_FALSE(ProfileFile(File("new.ini")).WriteString("F", "k", "v"));
  EXPECT_EQ(ScratchFolder::ReadFile(path), "[Form]\nTop=1\n");
  EXPECT_EQ(ini.ReadString("Form", "Top", ""), "1");
}

TEST(ProfileFileDiskTest, AFolderThatTakesNoNewFilesRefusesTheWrite) {
  // The file itself is writable, but rewriting it in place could leave a
  // mixed file if the process died half way: refused instead.
  ScratchFolder folder(1 << 20);
  if (!folder.Ok()) GTEST_SKIP() << "needs root for a tmpfs";
  const std::string path = folder.File("t.ini");
  const std::string before = "[Other]\r\nx=1\r\n[Form]\r\nTop=1\r\n";
  ScratchFolder::WriteFile(path, before);
  // t.ini itself stays writable, so the refusal comes from the folder around it.
  ASSERT_TRUE(folder.MakeReadOnlyExcept("t.ini"));
  ProfileFile ini(path);
  EXPECT_FALSE(ini.WriteString("Form", "Top", "12345"));
  EXPECT_EQ(ScratchFolder::ReadFile(path), before);
}

TEST(ProfileFileDiskTest, FullDiskLeavesTheOldFileWhole) {
  ScratchFolder folder(64 << 10);
  if (!folder.Ok()) GTEST_SKIP() << "needs root for a tmpfs";
  const std::string path = folder.File("t.ini");
  const std::string before = "[Form]\nTop=1\nLeft=2\nMode=1\n";
  ScratchFolder::WriteFile(path, before);
  ASSERT_TRUE(folder.Fill());
  ProfileFile ini(path);
  // The value of 8 KiB is meant to exceed whatever space the filling left.
  EXPECT_FALSE(ini.WriteString("Form", "Comment", std::string(8192, 'c')));
  EXPECT_EQ(ScratchFolder::ReadFile(path), before);
  for (const std::string& name : folder.Names()) {
    EXPECT_TRUE(name == "t.ini" || name.rfind("filler", 0) == 0) << name;
  }
}

TEST_F(ProfileFilePosixTest, LeftoversOfKilledWritesGoAtTheNextWrite) {
  const std::string path = File("t.ini");
  // A leftover is known by the profile's full name, .tmp- and 16 hexadecimal digits. This one
  // matches and is a regular file, so it goes.
  ScratchFolder::WriteFile(File("t.ini.tmp-0123456789abcdef"), "ours");
  ScratchFolder::WriteFile(File("t.ini.tmp-notours"), "other pattern");
  ScratchFolder::WriteFile(File("x.ini.tmp-0123456789abcdef"), "other file");
  ScratchFolder::WriteFile(File("target"), "kept");
  // The name fits the pattern, but it is a link: neither the link nor its target may be removed.
  ASSERT_EQ(symlink("target", File("t.ini.tmp-fedcba9876543210").c_str()), 0);
  ASSERT_TRUE(ProfileFile(path).WriteString("Form", "Top", "1"));
  // Five names before and five after: the leftover is gone and t.ini is new.
  EXPECT_EQ(folder_.Names(),
            (std::vector<std::string>{"t.ini", "t.ini.tmp-fedcba9876543210",
                                      "t.ini.tmp-notours", "target",
                                      "x.ini.tmp-0123456789abcdef"}));
  EXPECT_EQ(ScratchFolder::ReadFile(File("target")), "kept");
}

TEST_F(ProfileFilePosixTest, AnotherWritersChangeSurvivesOurs) {
  const std::string path = File("t.ini");
  ScratchFolder::WriteFile(path, "[Form]\nTop=1\n");
  int calls = 0;
  // The callback gets the current bytes and returns the new ones. It may run more than once for
  // one update, so its result must depend on the bytes passed in.
  ASSERT_TRUE(UpdateProfileBytes(path, [&](std::string_view old) {
    if (++calls == 1) {
      // Another program appends while we are between read and replace.
      std::FILE* f = std::fopen(path.c_str(), "ab");
      std::fputs("[Theirs]\nk=v\n", f);
      std::fclose(f);
    }
    return SetProfileValue(old, "Form", "Top", "2", "\n");
  }));
  // The first result was built on bytes that were out of date by then, so it was dropped and the
  // callback ran again on the file with the added section.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(ScratchFolder::ReadFile(path), "[Form]\nTop=2\n[Theirs]\nk=v\n");
}

TEST_F(ProfileFilePosixTest, AKillAtAnyMomentLeavesACompleteFile) {
  const std::string path = File("t.ini");
  ScratchFolder::WriteFile(path, "[Form]\nTop=0\nLeft=0\nMode=0\n");
  // Each write of the three keys leaves a file of this shape, or the old one.
  const std::regex complete("\\[Form\\]\nTop=\\d+\nLeft=\\d+\nMode=\\d+\n");
  for (int round = 0; round < 60; ++round) {
    const pid_t child = fork();
    if (child == 0) {
      ProfileFile ini(path);
      for (int i = 1;; ++i) {
        // The numbers differ in length, 93 for the first pass and 186 for the second, so the file
        // grows and shrinks between writes.
        const std::string v = std::to_string(i * 1000003 % 99991);
        ini.WriteString("Form", "Top", v);
        ini.WriteString("Form", "Left", v);
        ini.WriteString("Form", "Mode", std::to_string(i % 2));
      }
    }
    // The delay moves through the child's work from round to round: 200 microseconds in round 0,
    // 297 in round 1, and 207 in round 31, where the remainder starts over.
    usleep(static_cast<useconds_t>(200 + round * 97 % 3000));
    kill(child, SIGKILL);
    // Once the child is gone nothing writes any more, so the content read next is final.
    waitpid(child, nullptr, 0);
    const std::string content = ScratchFolder::ReadFile(path);
    ASSERT_TRUE(std::regex_match(content, complete))
        << "round " << round << ": " << content;
  }
  // What the kills left behind goes with the next write.
  ASSERT_TRUE(ProfileFile(path).WriteString("Form", "Mode", "1"));
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"t.ini"});
}

TEST_F(ProfileFilePosixTest, AUtf16FileStaysUtf16) {
  const std::string path = File("t.ini");
  // Two bytes of mark and eight characters of two bytes make 18. The length is given because the
  // text is full of NULs.
  const std::string before("\xFF\xFE[\0F\0o\0r\0m\0]\0\r\0\n\0", 18);
  ScratchFolder::WriteFile(path, before);
  ProfileFile ini(path);
  ASSERT_TRUE(ini.WriteString("Form", "Top", "5"));
  // The new line has to arrive in the same byte order and with the file's CR LF: seven characters,
  // 14 bytes. The zero before the 5 is written with three octal digits, or the 5 would be taken
  // into the escape.
  EXPECT_EQ(ScratchFolder::ReadFile(path),
            before + std::string("T\0o\0p\0=\0005\0\r\0\n\0", 14));
  EXPECT_EQ(ProfileFile(path).ReadString("Form", "Top", ""), "5");
  // Big-endian too: never an 8-bit line in it.
  const std::string be("\xFE\xFF\0[\0F\0o\0r\0m\0]\0\n", 16);
  ScratchFolder::WriteFile(path, be);
  ASSERT_TRUE(ProfileFile(path).WriteString("Form", "Mode", "0"));
  EXPECT_EQ(ScratchFolder::ReadFile(path),
            be + std::string("\0M\0o\0d\0e\0=\0000\0\n", 14));
  EXPECT_EQ(ProfileFile(path).ReadString("Form", "Mode", ""), "0");
}

}  // namespace
}  // namespace tallyvane
