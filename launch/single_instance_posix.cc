#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "launch/single_instance.h"

namespace tallyvane {

namespace {

// A folder only we can use: ours, a real folder (not a link), and not open
// to group or others for writing.
bool IsPrivateFolder(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
         (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The same for a folder reached through links: a home may be a link into
// another disk, and what lies inside a private home only we (or root) made.
bool IsPrivateFolderAt(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
         (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::string Uid() { return std::to_string(geteuid()); }

std::string HomeOfUser() {
  std::vector<char> buffer(16384);
  struct passwd entry;
  struct passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) !=
          0 ||
      !found || !found->pw_dir || found->pw_dir[0] != '/') {
    return {};
  }
  return found->pw_dir;
}

// home/.local/state/tallyvane, each folder made where missing and all of
// them private; "" when the home does not allow it.
std::string FolderInHome(const std::string& home) {
  if (home.empty() || !IsPrivateFolderAt(home)) return {};
  std::string folder = home == "/" ? std::string() : home;
  for (const char* part : {"/.local", "/state", "/tallyvane"}) {
    folder += part;
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
    if (!IsPrivateFolderAt(folder)) return {};
  }
  return folder;
}

}  // namespace

std::string InstanceLockFolder(const InstanceLockPlaces& places) {
  const std::string in_home =
      FolderInHome(places.home.empty() ? HomeOfUser() : places.home);
  if (!in_home.empty()) return in_home;
  // The first of the names that is ours or can be made ours: another user
  // who takes one of them moves us on to the next, the same for every copy.
  const std::string fallback = places.fallback_root + "/tallyvane-" + Uid();
  for (int n = 0; n < 16; ++n) {
    const std::string name =
        n == 0 ? fallback : fallback + "." + std::to_string(n);
    if (mkdir(name.c_str(), 0700) != 0 && errno != EEXIST) return {};
    if (IsPrivateFolder(name)) return name;
  }
  return {};
}

InstanceLock AcquireInstanceLock(const std::string& name, std::string* why,
                                 const InstanceLockPlaces& places) {
  auto unavailable = [why](std::string reason) {
    if (why) *why = std::move(reason);
    return InstanceLock::kUnavailable;
  };
  const std::string folder = InstanceLockFolder(places);
  if (folder.empty()) {
    return unavailable(
        "no private folder for the instance lock in the home folder or " +
        places.fallback_root + "/tallyvane-" + Uid());
  }
  const std::string path = folder + "/" + name + ".lock";
  // The file at the path can change between our open and our lock (another
  // copy starting, or the file removed): lock, then check that what we
  // locked is what is there now, and try again if not.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const int fd =
        open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY,
             0600);
    if (fd < 0) {
      return unavailable("cannot open the instance lock " + path + ": " +
                         std::strerror(errno));
    }
    int rc;
    do {
      rc = flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
      const int error = errno;
      close(fd);
      if (error == EWOULDBLOCK) return InstanceLock::kHeldElsewhere;
      return unavailable("cannot lock " + path + ": " + std::strerror(error));
    }
    struct stat locked;
    struct stat there;
    if (fstat(fd, &locked) == 0 && lstat(path.c_str(), &there) == 0 &&
        locked.st_dev == there.st_dev && locked.st_ino == there.st_ino) {
      // The descriptor stays open, and the lock held, until the process
      // ends.
      return InstanceLock::kAcquired;
    }
    close(fd);
  }
  return unavailable("the instance lock " + path + " keeps changing");
}

}  // namespace tallyvane
