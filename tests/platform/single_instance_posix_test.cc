/*
 * A named lock is asked for in private folders, and the tests check the result, the reason given
 * and what is on disk. SetUp makes a runtime folder named after the effective user, which is the
 * first choice, and only works out the path of the fallback, so that the code under test has to
 * create it. Tests then spoil one or both of these and ask again. Who holds a lock is tried
 * between a parent and a forked child, and twice within one process.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/single_instance.h"
#include "tests/support/scratch_folder.h"

namespace tallyvane {
namespace {

// Points the lock at private stand-ins for /run/user and /tmp.
class SingleInstanceTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.Ok());
    places_.runtime_root = folder_.File("run-user");
    places_.fallback_root = folder_.File("tmp");
    mkdir(places_.runtime_root.c_str(), 0755);
    mkdir(places_.fallback_root.c_str(), 01777);
    // The umask cuts the mode given to mkdir, with 022 down to 01755, so the shared and sticky
    // mode is set once more.
    chmod(places_.fallback_root.c_str(), 01777);
    runtime_ = places_.runtime_root + "/" + std::to_string(geteuid());
    fallback_ =
        places_.fallback_root + "/tallyvane-" + std::to_string(geteuid());
    mkdir(runtime_.c_str(), 0700);
  }

  InstanceLock Acquire(const std::string& name = "Kelmarithe") {
    return AcquireInstanceLock(name, &why_, places_);
  }

  ScratchFolder folder_;
  InstanceLockPlaces places_;
  std::string runtime_;
  std::string fallback_;
  std::string why_;
};

TEST_F(SingleInstanceTest, SecondHolderIsRefusedUntilTheFirstEnds) {
  // A child takes the lock and ends without letting go of it.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    const char ok = Acquire() == InstanceLock::kAcquired ? 1 : 0;
    (void)!write(ready[1], &ok, 1);
    // The child has to stay alive here, as its lock would end with it.
    pause();
    _exit(0);
  }
  char ok = 0;
  // This read blocks until the child has tried for the lock, so the parent's own attempt cannot
  // come first.
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(Acquire(), InstanceLock::kHeldElsewhere);
  // Killed, not shut down: the system lets the lock go with the process.
  kill(child, SIGKILL);
  // Waiting for the child's end keeps the next attempt from racing it.
  waitpid(child, nullptr, 0);
  EXPECT_EQ(Acquire(), InstanceLock::kAcquired);
  EXPECT_EQ(Acquire(), InstanceLock::kHeldElsewhere);  // and now it is ours
  EXPECT_EQ(Acquire("Another"), InstanceLock::kAcquired);
}

TEST_F(SingleInstanceTest, ThePlaceFollowsTheUserNotTheEnvironment) {
  // The variable names a folder that exists, so a lookup that followed it would return a different
  // path.
  setenv("XDG_RUNTIME_DIR", folder_.Path().c_str(), 1);
  EXPECT_EQ(InstanceLockFolder(places_), runtime_);
  unsetenv("XDG_RUNTIME_DIR");
  unsetenv("HOME");
  EXPECT_EQ(InstanceLockFolder(places_), runtime_);
  EXPECT_EQ(Acquire(), InstanceLock::kAcquired);
}

TEST_F(SingleInstanceTest, AnUnsafeRuntimeFolderGivesWayToAPrivateOne) {
  struct Case {
    const char* what;
    void (*spoil)(const std::string& runtime);
  };
  const Case cases[] = {
      {"missing", [](const std::string& r) { rmdir(r.c_str()); }},
      {"open to others", [](const std::string& r) { chmod(r.c_str(), 0777); }},
      {"a link",
       [](const std::string& r) {
         // The folder has to go first, as symlink fails on a name that is taken.
         rmdir(r.c_str());
         (void)!symlink("/tmp", r.c_str());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.spoil(runtime_);
    EXPECT_EQ(InstanceLockFolder(places_), fallback_);
    struct stat st;
    // The first row finds no fallback and has it created; the later rows meet the one already
    // there and must accept it.
    ASSERT_EQ(lstat(fallback_.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // unlink removes a link and rmdir a folder, so one of them clears whatever the row left, and
    // the other's failure is ignored.
    unlink(runtime_.c_str());
    rmdir(runtime_.c_str());
    mkdir(runtime_.c_str(), 0700);
  }
}

TEST_F(SingleInstanceTest, AFolderOfAnotherUserIsNeverUsed) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to hand folders over";
  // Another user owns our runtime folder, and has planted our fallback.
  ASSERT_EQ(chown(runtime_.c_str(), 65534, 65534), 0);
  ASSERT_EQ(mkdir(fallback_.c_str(), 0700), 0);
  // The mode 0700 is as it should be, so the owner alone rules this folder out.
  ASSERT_EQ(chown(fallback_.c_str(), 65534, 65534), 0);
  EXPECT_EQ(InstanceLockFolder(places_), "");
  EXPECT_EQ(Acquire(), InstanceLock::kUnavailable);
  EXPECT_NE(why_.find(fallback_), std::string::npos) << why_;
  // Neither folder got a lock file of ours.
  EXPECT_NE(access((fallback_ + "/Kelmarithe.lock").c_str(), F_OK), 0);
  EXPECT_NE(access((runtime_ + "/Kelmarithe.lock").c_str(), F_OK), 0);
}

TEST_F(SingleInstanceTest, ALockFileThatIsALinkIsNotFollowed) {
  const std::string elsewhere = folder_.File("elsewhere");
  ScratchFolder::WriteFile(elsewhere, "keep");
  ASSERT_EQ(symlink(elsewhere.c_str(), (runtime_ + "/Kelmarithe.lock").c_str()),
            0);
  EXPECT_EQ(Acquire(), InstanceLock::kUnavailable);
  EXPECT_FALSE(why_.empty());
  EXPECT_EQ(ScratchFolder::ReadFile(elsewhere), "keep");
}

}  // namespace
}  // namespace tallyvane
