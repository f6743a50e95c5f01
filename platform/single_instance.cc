#include "platform/single_instance.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#endif

namespace tallyvane {

#ifdef _WIN32

std::string InstanceLockFolder() { return std::string(); }

bool AcquireInstanceLock(const std::string& name) {
  HANDLE mutex = CreateMutexA(nullptr, FALSE, name.c_str());
  if (mutex == nullptr) return false;
  return WaitForSingleObject(mutex, 0) == WAIT_OBJECT_0;
}

#else

namespace {

// A folder only we can use: ours, a real folder (not a link), and not open
// to group or others.
bool IsPrivateFolder(const std::string& path) {
  struct stat st;
  if (path.empty() || lstat(path.c_str(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
         (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_dir) {
    return pw->pw_dir;
  }
  return std::string();
}

}  // namespace

std::string InstanceLockFolder() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
      runtime && *runtime == '/' && IsPrivateFolder(runtime)) {
    return runtime;
  }
  // No usable runtime folder: a private one under the user's cache folder.
  const std::string home = HomeFolder();
  if (home.empty()) return std::string();
  std::string cache = home + "/.cache";
  mkdir(cache.c_str(), 0700);
  std::string folder = cache + "/tallyvane";
  mkdir(folder.c_str(), 0700);
  return IsPrivateFolder(folder) ? folder : std::string();
}

bool AcquireInstanceLock(const std::string& name) {
  const std::string folder = InstanceLockFolder();
  if (folder.empty()) return false;
  const std::string path = folder + "/" + name + ".lock";
  const int fd =
      open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  int rc;
  do {
    rc = flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    close(fd);
    return false;
  }
  // The descriptor stays open, and the lock held, until the process ends.
  return true;
}

#endif

}  // namespace tallyvane
