#include "launch/single_instance_posix.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "tests/support/scratch_folder.h"

namespace tallyvane {
namespace {

// Points the lock at private stand-ins for the home folder and /tmp.
class SingleInstanceTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.Ok());
    places_.home = folder_.File("home");
    places_.fallback_root = folder_.File("tmp");
    mkdir(places_.home.c_str(), 0700);
    mkdir(places_.fallback_root.c_str(), 01777);
    chmod(places_.fallback_root.c_str(), 01777);
    in_home_ = places_.home + "/.local/state/tallyvane";
    fallback_ =
        places_.fallback_root + "/tallyvane-" + std::to_string(geteuid());
  }

  InstanceLock Acquire(const std::string& name = "Kelmarithe") {
    return AcquireInstanceLockIn(name, &why_, places_);
  }
  // The folder a new lock is taken in, as the program takes its own; the
  // lock's file is removed again (its name is used once).
  std::string Where(const InstanceLockPlaces& places) {
    const std::string name = "where-" + std::to_string(++where_asked_);
    std::string folder;
    if (AcquireInstanceLockIn(name, &why_, places, &folder) ==
        InstanceLock::kAcquired) {
      unlink((folder + "/" + name + ".lock").c_str());
    }
    return folder;
  }

  ScratchFolder folder_;
  InstanceLockPlaces places_;
  std::string in_home_;
  std::string fallback_;
  std::string why_;
  int where_asked_ = 0;
};

TEST_F(SingleInstanceTest, SecondHolderIsRefusedUntilTheFirstEnds) {
  // A child takes the lock and ends without letting go of it.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    const char ok = Acquire() == InstanceLock::kAcquired ? 1 : 0;
    (void)!write(ready[1], &ok, 1);
    pause();
    _exit(0);
  }
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(Acquire(), InstanceLock::kHeldElsewhere);
  // Killed, not shut down: the system lets the lock go with the process.
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_EQ(Acquire(), InstanceLock::kAcquired);
  EXPECT_EQ(Acquire(), InstanceLock::kHeldElsewhere);  // and now it is ours
  EXPECT_EQ(Acquire("Another"), InstanceLock::kAcquired);
}

TEST_F(SingleInstanceTest, ThePlaceFollowsTheUserNotTheEnvironment) {
  // The home the password database gives, whatever HOME or a log-in
  // session say.
  const passwd* user = getpwuid(geteuid());
  ASSERT_NE(user, nullptr);
  const InstanceLockPlaces system{"", places_.fallback_root};
  const std::string usual = Where(system);
  setenv("XDG_RUNTIME_DIR", folder_.Path().c_str(), 1);
  setenv("HOME", folder_.Path().c_str(), 1);
  EXPECT_EQ(Where(system), usual);
  unsetenv("XDG_RUNTIME_DIR");
  unsetenv("HOME");
  EXPECT_EQ(Where(system), usual);
  if (usual.rfind(std::string(user->pw_dir), 0) == 0) {
    EXPECT_EQ(usual, std::string(user->pw_dir) + "/.local/state/tallyvane");
  }
  // In a private home: its folders made, closed to everybody else.
  EXPECT_EQ(Where(places_), in_home_);
  for (const std::string& f :
       {places_.home + "/.local", places_.home + "/.local/state", in_home_}) {
    struct stat st;
    ASSERT_EQ(lstat(f.c_str(), &st), 0) << f;
    EXPECT_EQ(st.st_mode & 0777, 0700u) << f;
  }
  EXPECT_EQ(Acquire(), InstanceLock::kAcquired);
  EXPECT_EQ(access((in_home_ + "/Kelmarithe.lock").c_str(), F_OK), 0);
}

TEST_F(SingleInstanceTest, AHomeThatIsNotPrivateGivesWayToTmp) {
  struct Case {
    const char* what;
    void (*spoil)(const std::string& home);
  };
  const Case cases[] = {
      {"missing", [](const std::string& h) { rmdir(h.c_str()); }},
      {"open to others", [](const std::string& h) { chmod(h.c_str(), 0777); }},
      {"a file",
       [](const std::string& h) {
         rmdir(h.c_str());
         ScratchFolder::WriteFile(h, "");
       }},
      {"its .local open to others",
       [](const std::string& h) {
         mkdir((h + "/.local").c_str(), 0777);
         chmod((h + "/.local").c_str(), 0777);
       }},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.spoil(places_.home);
    EXPECT_EQ(Where(places_), fallback_);
    struct stat st;
    ASSERT_EQ(lstat(fallback_.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(Acquire("Case" + std::to_string(++n)), InstanceLock::kAcquired);
    rmdir((places_.home + "/.local").c_str());
    unlink(places_.home.c_str());
    rmdir(places_.home.c_str());
    mkdir(places_.home.c_str(), 0700);
  }
}

TEST_F(SingleInstanceTest, AFolderOfAnotherUserIsNeverUsed) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to hand folders over";
  // Another user owns our home, and has taken our name in /tmp: the next
  // name is ours, and every copy finds the same.
  ASSERT_EQ(chown(places_.home.c_str(), 65534, 65534), 0);
  ASSERT_EQ(mkdir(fallback_.c_str(), 0700), 0);
  ASSERT_EQ(chown(fallback_.c_str(), 65534, 65534), 0);
  EXPECT_EQ(Where(places_), fallback_ + ".1");
  EXPECT_EQ(Where(places_), fallback_ + ".1");
  EXPECT_EQ(Acquire(), InstanceLock::kAcquired);
  // Neither folder of theirs got anything of ours.
  EXPECT_NE(access((places_.home + "/.local").c_str(), F_OK), 0);
  EXPECT_NE(access((fallback_ + "/Kelmarithe.lock").c_str(), F_OK), 0);
  // With every name taken there is no lock, and the reason says where.
  for (int n = 1; n < 16; ++n) {
    const std::string name = fallback_ + "." + std::to_string(n);
    unlink((name + "/Kelmarithe.lock").c_str());
    rmdir(name.c_str());
    ASSERT_EQ(mkdir(name.c_str(), 0700), 0);
    ASSERT_EQ(chown(name.c_str(), 65534, 65534), 0);
  }
  EXPECT_EQ(Where(places_), "");
  EXPECT_EQ(Acquire("Another"), InstanceLock::kUnavailable);
  EXPECT_NE(why_.find(fallback_), std::string::npos) << why_;
}

TEST_F(SingleInstanceTest, ALockInTheHomeThatCannotBeTakenGivesWayToTmp) {
  // Something other than a file of ours at the lock's name: never followed
  // or touched, and the lock is taken in the fallback folder instead.
  const std::string elsewhere = folder_.File("elsewhere");
  ScratchFolder::WriteFile(elsewhere, "keep");
  struct Case {
    const char* what;
    void (*spoil)(const std::string& lock, const std::string& elsewhere);
  };
  const Case cases[] = {
      {"a link to a file of ours",
       [](const std::string& lock, const std::string& target) {
         ASSERT_EQ(symlink(target.c_str(), lock.c_str()), 0);
       }},
      {"a dangling link",
       [](const std::string& lock, const std::string& target) {
         ASSERT_EQ(symlink((target + ".gone").c_str(), lock.c_str()), 0);
       }},
      {"a folder",
       [](const std::string& lock, const std::string&) {
         ASSERT_EQ(mkdir(lock.c_str(), 0700), 0);
       }},
      {"a FIFO",
       [](const std::string& lock, const std::string&) {
         ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0);
       }},
  };
  ASSERT_EQ(Where(places_), in_home_);
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = "Case" + std::to_string(++n);
    c.spoil(in_home_ + "/" + name + ".lock", elsewhere);
    EXPECT_EQ(Acquire(name), InstanceLock::kAcquired) << why_;
    EXPECT_EQ(access((fallback_ + "/" + name + ".lock").c_str(), F_OK), 0);
    EXPECT_EQ(Acquire(name), InstanceLock::kHeldElsewhere);
  }
  EXPECT_EQ(ScratchFolder::ReadFile(elsewhere), "keep");
}

TEST_F(SingleInstanceTest, AReadOnlyHomeStillFindsTheCopyThatHoldsItsLock) {
  // A home that takes no new files: a new lock goes to the fallback folder,
  // while a lock file already there still locks, so that a copy holding it
  // is found and no second copy starts.
  ScratchFolder home;
  ASSERT_TRUE(home.Ok());
  places_.home = home.Path();
  const std::string in_home = home.Path() + "/.local/state/tallyvane";
  ASSERT_EQ(Where(places_), in_home);
  ScratchFolder::WriteFile(in_home + "/Held.lock", "");
  // An ordinary user's own folder refuses by its mode; root's by a
  // read-only mount.
  ASSERT_EQ(chmod(in_home.c_str(), 0500), 0);
  const bool read_only = home.MakeReadOnly();
  if (read_only) {
    EXPECT_EQ(Acquire(), InstanceLock::kAcquired) << why_;
    EXPECT_EQ(access((fallback_ + "/Kelmarithe.lock").c_str(), F_OK), 0);
    EXPECT_EQ(Acquire("Held"), InstanceLock::kAcquired) << why_;
    EXPECT_NE(access((fallback_ + "/Held.lock").c_str(), F_OK), 0);
    EXPECT_EQ(Acquire("Held"), InstanceLock::kHeldElsewhere);
  }
  chmod(in_home.c_str(), 0700);
  if (!read_only) GTEST_SKIP() << "no read-only folder here";
}

}  // namespace
}  // namespace tallyvane
