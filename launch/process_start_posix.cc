#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "launch/process_start.h"

namespace tallyvane {

namespace {

// File descriptors: the display connection, the lock, the signal pipe, the
// toolkit's event notifiers, fonts and the settings file, with room to
// spare. Fewer than this and the display connection can break at any time.
constexpr rlim_t kWantedFiles = 256;
constexpr rlim_t kNeededFiles = 64;
// Stack: the toolkit's font and layout code is deep.
constexpr rlim_t kWantedStack = rlim_t{8} << 20;
constexpr rlim_t kNeededStack = rlim_t{1} << 20;

// Raises the soft limit towards `wanted`, as far as the hard limit allows;
// the soft limit it then has.
rlim_t Raise(int resource, rlim_t wanted) {
  struct rlimit limit;
  if (getrlimit(resource, &limit) != 0) return RLIM_INFINITY;
  if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < wanted) {
    const rlim_t raised =
        limit.rlim_max == RLIM_INFINITY || limit.rlim_max > wanted
            ? wanted
            : limit.rlim_max;
    if (raised > limit.rlim_cur) {
      limit.rlim_cur = raised;
      if (setrlimit(resource, &limit) != 0) getrlimit(resource, &limit);
    }
  }
  return limit.rlim_cur;
}

std::string KiB(rlim_t bytes) { return std::to_string(bytes / 1024) + " KiB"; }

}  // namespace

void PrepareProcess() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
      // The lowest free descriptor: this one.
      const int opened = open("/dev/null", O_RDWR | O_NOCTTY);
      if (opened >= 0 && opened != fd) close(opened);
    }
  }
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
  sigaction(SIGXFSZ, &ignore, nullptr);
}

bool EnoughResources(std::string& why) {
  const rlim_t files = Raise(RLIMIT_NOFILE, kWantedFiles);
  if (files < kNeededFiles) {
    why = "too few file descriptors (the limit is " + std::to_string(files) +
          ", at least " + std::to_string(kNeededFiles) + " are needed)";
    return false;
  }
  const rlim_t stack = Raise(RLIMIT_STACK, kWantedStack);
  if (stack < kNeededStack) {
    why = "the stack is too small (the limit is " + KiB(stack) + ", at least " +
          KiB(kNeededStack) + " are needed)";
    return false;
  }
  // Threads started from now on get the stack the main thread has; the
  // default was taken from the limit as it was at exec.
  pthread_attr_t attr;
  if (pthread_getattr_default_np(&attr) == 0) {
    std::size_t size = 0;
    const rlim_t wanted = stack == RLIM_INFINITY ? kWantedStack : stack;
    if (pthread_attr_getstacksize(&attr, &size) == 0 && size < wanted &&
        pthread_attr_setstacksize(&attr, wanted) == 0) {
      pthread_setattr_default_np(&attr);
    }
    pthread_attr_destroy(&attr);
  }
  return true;
}

std::string ProgramPathAtStart() {
  char buffer[4096];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer);
  if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buffer) return {};
  std::string path(buffer, static_cast<std::size_t>(n));
  // A file replaced or removed since exec is named with this mark.
  constexpr std::string_view kGone = " (deleted)";
  struct stat st;
  if (path.size() > kGone.size() &&
      std::string_view(path).substr(path.size() - kGone.size()) == kGone &&
      lstat(path.c_str(), &st) != 0) {
    path.resize(path.size() - kGone.size());
  }
  return path;
}

}  // namespace tallyvane
