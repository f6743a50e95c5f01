#include "platform/single_instance.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "tests/support/scratch_folder.h"

namespace tallyvane {
namespace {

// Points the lock at private folders of the test's own.
class SingleInstanceTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.Ok());
    runtime_ = folder_.File("runtime");
    home_ = folder_.File("home");
    mkdir(runtime_.c_str(), 0700);
    mkdir(home_.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
    setenv("HOME", home_.c_str(), 1);
  }

  ScratchFolder folder_;
  std::string runtime_;
  std::string home_;
};

TEST_F(SingleInstanceTest, SecondHolderIsRefusedUntilTheFirstEnds) {
  // A child takes the lock and ends without letting go of it.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    const char ok = AcquireInstanceLock("Kelmarithe") ? 1 : 0;
    (void)!write(ready[1], &ok, 1);
    pause();
    _exit(0);
  }
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  EXPECT_EQ(ok, 1);
  EXPECT_FALSE(AcquireInstanceLock("Kelmarithe"));
  // Killed, not shut down: the system lets the lock go with the process.
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_TRUE(AcquireInstanceLock("Kelmarithe"));
  EXPECT_FALSE(AcquireInstanceLock("Kelmarithe"));  // and now it is ours
  EXPECT_TRUE(AcquireInstanceLock("Another"));
}

TEST_F(SingleInstanceTest, ARuntimeFolderOthersCanWriteIsNotUsed) {
  EXPECT_EQ(InstanceLockFolder(), runtime_);
  chmod(runtime_.c_str(), 0777);
  EXPECT_EQ(InstanceLockFolder(), home_ + "/.cache/tallyvane");
  struct stat st;
  ASSERT_EQ(stat((home_ + "/.cache/tallyvane").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(InstanceLockFolder(), home_ + "/.cache/tallyvane");
  EXPECT_TRUE(AcquireInstanceLock("Kelmarithe"));
}

}  // namespace
}  // namespace tallyvane
