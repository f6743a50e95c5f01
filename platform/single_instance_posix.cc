#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/single_instance.h"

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

std::string Uid() { return std::to_string(geteuid()); }

}  // namespace

std::string InstanceLockFolder(const InstanceLockPlaces& places) {
  const std::string runtime = places.runtime_root + "/" + Uid();
  if (IsPrivateFolder(runtime)) return runtime;
  const std::string fallback = places.fallback_root + "/tallyvane-" + Uid();
  if (mkdir(fallback.c_str(), 0700) != 0 && errno != EEXIST) return {};
  return IsPrivateFolder(fallback) ? fallback : std::string();
}

InstanceLock AcquireInstanceLock(const std::string& name, std::string* why,
                                 const InstanceLockPlaces& places) {
  auto unavailable = [why](std::string reason) {
    if (why) *why = std::move(reason);
    return InstanceLock::kUnavailable;
  };
  const std::string folder = InstanceLockFolder(places);
  if (folder.empty()) {
    return unavailable("no private folder for the instance lock in " +
                       places.runtime_root + "/" + Uid() + " or " +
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
