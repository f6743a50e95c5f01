#include "launch/single_instance_posix.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "launch/user_home.h"

namespace tallyvane {

namespace {

// A folder only we can use: ours, a real folder, and not open to group or
// others for writing. Reached `through_links` or not: a home may be a link
// into another disk, and what lies inside a private home only we (or root)
// made; elsewhere a link is not ours to follow.
bool IsPrivateFolder(const std::string& path, bool through_links) {
  struct stat st;
  const int found =
      through_links ? stat(path.c_str(), &st) : lstat(path.c_str(), &st);
  if (found != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
         (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::string Uid() { return std::to_string(geteuid()); }

// home/.local/state/tallyvane, each folder made where missing and all of
// them private; "" when the home does not allow it.
std::string FolderInHome(const std::string& home) {
  if (home.empty() || !IsPrivateFolder(home, true)) return {};
  std::string folder = home == "/" ? std::string() : home;
  for (const char* part : {"/.local", "/state", "/tallyvane"}) {
    folder += part;
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
    if (!IsPrivateFolder(folder, true)) return {};
  }
  return folder;
}

// The lock folder in the home the places name (or the user's), or "".
std::string HomeLockFolder(const InstanceLockPlaces& places) {
  return FolderInHome(places.home.empty() ? HomeOfUser() : places.home);
}

// The first of the fallback names, /tmp/tallyvane-<uid>.
std::string FallbackName(const InstanceLockPlaces& places) {
  return places.fallback_root + "/tallyvane-" + Uid();
}

// The first of the names in the fallback root that is ours or can be made
// ours: another user who takes one of them moves us on to the next, the same
// for every copy.
std::string FallbackFolder(const InstanceLockPlaces& places) {
  const std::string fallback = FallbackName(places);
  for (int n = 0; n < 16; ++n) {
    const std::string name =
        n == 0 ? fallback : fallback + "." + std::to_string(n);
    if (mkdir(name.c_str(), 0700) != 0 && errno != EEXIST) return {};
    if (IsPrivateFolder(name, false)) return name;
  }
  return {};
}

// Opens the lock file itself, never through a link, and never waiting. A
// file that cannot be opened for writing (a read-only or full file system)
// still locks when it is there, so that a copy that holds it is found.
int OpenLockFile(const std::string& path, std::string* why) {
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
  int fd = open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
  if (fd < 0) {
    const int error = errno;
    fd = open(path.c_str(), O_RDONLY | kFlags);
    if (fd < 0) {
      *why =
          "cannot open the instance lock " + path + ": " + std::strerror(error);
      return -1;
    }
  }
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    *why = "the instance lock " + path + " is not a regular file";
    return -1;
  }
  return fd;
}

// Takes the lock `name` in `folder`; kUnavailable with `why` set when this
// folder cannot give it.
InstanceLock LockIn(const std::string& folder, const std::string& name,
                    std::string* why) {
  const std::string path = folder + "/" + name + ".lock";
  // The file at the path can change between our open and our lock (another
  // copy starting, or the file removed): lock, then check that what we
  // locked is what is there now, and try again if not.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const int fd = OpenLockFile(path, why);
    if (fd < 0) return InstanceLock::kUnavailable;
    int rc;
    do {
      rc = flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
      const int error = errno;
      close(fd);
      if (error == EWOULDBLOCK) return InstanceLock::kHeldElsewhere;
      *why = "cannot lock " + path + ": " + std::strerror(error);
      return InstanceLock::kUnavailable;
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
  *why = "the instance lock " + path + " keeps changing";
  return InstanceLock::kUnavailable;
}

}  // namespace

InstanceLock AcquireInstanceLock(const std::string& name, std::string* why) {
  return AcquireInstanceLockIn(name, why, {});
}

InstanceLock AcquireInstanceLockIn(const std::string& name, std::string* why,
                                   const InstanceLockPlaces& places,
                                   std::string* folder) {
  std::string reason;
  std::string ignored;
  std::string& where = folder ? *folder : ignored;
  where.clear();
  // Whatever keeps the lock in the home from being taken, other than a copy
  // that holds it, leaves the fallback folder to try.
  const std::string in_home = HomeLockFolder(places);
  if (!in_home.empty()) {
    const InstanceLock home = LockIn(in_home, name, &reason);
    if (home != InstanceLock::kUnavailable) {
      where = in_home;
      return home;
    }
  }
  const std::string fallback = FallbackFolder(places);
  InstanceLock result = InstanceLock::kUnavailable;
  if (!fallback.empty()) {
    result = LockIn(fallback, name, &reason);
  } else {
    reason = (reason.empty() ? "no private folder for the instance lock in "
                               "the home folder or "
                             : reason + "; and no private folder in ") +
             FallbackName(places);
  }
  if (result == InstanceLock::kUnavailable && why) *why = reason;
  if (result != InstanceLock::kUnavailable) where = fallback;
  return result;
}

}  // namespace tallyvane
