// POSIX: a temporary file made with O_EXCL beside the settings file (or
// beside the file a trusted link leads to), given the old file's owner and
// mode, synced, then renamed over it; links and other users' files are
// checked before anything is followed or replaced.
#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "profile/profile_io.h"
#include "profile/profile_io_system.h"

namespace tallyvane {

namespace {

class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  // Closes now, reporting whether everything written reached the file.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || close(fd) == 0;
  }

 private:
  int fd_;
};

// Reads all of an open regular file, up to `max_bytes`.
ProfileRead ReadOpenFile(int fd, std::string& content, std::size_t max_bytes) {
  struct stat st;
  if (fstat(fd, &st) != 0) return ProfileRead::kFailed;
  if (!S_ISREG(st.st_mode)) return ProfileRead::kMissing;
  if (st.st_size < 0) return ProfileRead::kFailed;
  return ReadWithinLimit(
      static_cast<std::uint64_t>(st.st_size),
      [fd](char* buffer, std::size_t size) -> std::ptrdiff_t {
        for (;;) {
          const ssize_t n = read(fd, buffer, size);
          if (n >= 0 || errno != EINTR) return n;
        }
      },
      content, max_bytes);
}

int OpenForReading(const char* path, int extra_flags) {
  // O_NONBLOCK: a FIFO or a device at that name must not hold us up.
  return open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | extra_flags);
}

bool WriteAll(int fd, std::string_view content) {
  return WriteWhole(content,
                    [fd](const char* data, std::size_t size) -> std::ptrdiff_t {
                      for (;;) {
                        const ssize_t n = write(fd, data, size);
                        if (n >= 0 || errno != EINTR) return n;
                      }
                    });
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a write goes to: the settings path itself, or the regular file
// a link there leads to.
struct Target {
  std::string path;
  bool exists = false;
  struct stat st {};
};

bool SameFileState(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino &&
         a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
         a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// A link is followed only where no other user could have planted it: a link
// of our own or of root's, or one in a folder that nobody else may write
// (ours or root's, closed to group and others). Anywhere else it could
// point us at any file we may write.
bool MayFollowLink(const std::string& link, const struct stat& link_st) {
  if (link_st.st_uid == geteuid() || link_st.st_uid == 0) return true;
  struct stat folder;
  if (stat(FolderOf(link).c_str(), &folder) != 0) return false;
  return (folder.st_uid == geteuid() || folder.st_uid == 0) &&
         (folder.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool FindTarget(const std::string& path, Target& target) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) {
    if (errno != ENOENT) return false;
    target.path = path;
    target.exists = false;
    return true;
  }
  if (S_ISREG(st.st_mode)) {
    target.path = path;
    target.exists = true;
    target.st = st;
    return true;
  }
  if (!S_ISLNK(st.st_mode) || !MayFollowLink(path, st)) return false;
  // A link stays a link: the file it leads to is what gets replaced. It must
  // be there, and a regular file.
  char* real = realpath(path.c_str(), nullptr);
  if (!real) return false;
  target.path = real;
  std::free(real);
  if (lstat(target.path.c_str(), &target.st) != 0 ||
      !S_ISREG(target.st.st_mode)) {
    return false;
  }
  target.exists = true;
  return true;
}

bool IsOurTempName(const std::string& name, const std::string& base) {
  return name.compare(0, base.size(), base) == 0 &&
         HasTempSuffix<char>(name, base.size());
}

// Removes what earlier writes that were killed left beside the file:
// regular files of ours, with our naming pattern, and nothing else.
void RemoveLeftovers(const std::string& folder, const std::string& base) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (!IsOurTempName(name, base)) continue;
    struct stat st;
    if (fstatat(dirfd(dir), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(st.st_mode) && st.st_uid == geteuid()) {
      unlinkat(dirfd(dir), name.c_str(), 0);
    }
  }
  closedir(dir);
}

}  // namespace

void FillRandom(unsigned char* bytes, std::size_t count) {
  std::size_t got = 0;
  while (got < count) {
    const ssize_t n = getrandom(bytes + got, count - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  for (std::size_t i = got; i < count; ++i) {
    bytes[i] = static_cast<unsigned char>((getpid() * 131u + i) & 0xFFu);
  }
}

std::string_view NativeNewLine() { return "\n"; }

ProfileRead ReadFileBytes(const std::filesystem::path& path,
                          std::string& content, std::size_t max_bytes) {
  // A link that may not be followed for writing is not read either: what
  // it leads to is not the settings of ours.
  struct stat st;
  if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) &&
      !MayFollowLink(path.native(), st)) {
    return ProfileRead::kFailed;
  }
  const Fd fd(OpenForReading(path.c_str(), 0));
  if (!fd.ok()) {
    return errno == ENOENT || errno == ENOTDIR ? ProfileRead::kMissing
                                               : ProfileRead::kFailed;
  }
  return ReadOpenFile(fd.get(), content, max_bytes);
}

struct Replacement::State {
  Target target;
  bool allowed = false;
  std::string folder;
  std::string base;
  std::string temp;  // made and not yet renamed, or empty
};

Replacement::Replacement(const std::filesystem::path& path)
    : state_(std::make_unique<State>()) {
  State& s = *state_;
  if (!FindTarget(path.native(), s.target)) return;
  // A file we may not write is not ours to replace. A file without any
  // write permission is read-only for root too, as the read-only attribute
  // is on Windows.
  s.allowed = !s.target.exists || (faccessat(AT_FDCWD, s.target.path.c_str(),
                                             W_OK, AT_EACCESS) == 0 &&
                                   (s.target.st.st_mode & 0222) != 0);
  s.folder = FolderOf(s.target.path);
  s.base = NameOf(s.target.path);
}

Replacement::~Replacement() {
  if (!state_->temp.empty()) unlink(state_->temp.c_str());
}

bool Replacement::Allowed() const { return state_->allowed; }

bool Replacement::Exists() const { return state_->target.exists; }

bool Replacement::ReadOld(std::string& content, bool& changed,
                          std::size_t max_bytes) {
  Target& target = state_->target;
  const Fd in(OpenForReading(target.path.c_str(), O_NOFOLLOW));
  if (!in.ok()) return false;
  struct stat st;
  if (fstat(in.get(), &st) != 0 || st.st_ino != target.st.st_ino ||
      st.st_dev != target.st.st_dev) {
    changed = true;
    return false;
  }
  target.st = st;
  return ReadOpenFile(in.get(), content, max_bytes) == ProfileRead::kRead;
}

bool Replacement::WriteTemporary(std::string_view content) {
  State& s = *state_;
  const std::string temp = s.folder + "/" + s.base + TempSuffix<char>();
  // O_EXCL | O_NOFOLLOW: whatever is planted at the name is never used.
  Fd out(open(temp.c_str(),
              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
              s.target.exists ? 0600 : 0666));
  if (!out.ok()) return false;
  s.temp = temp;
  bool ok = true;
  if (s.target.exists) {
    // The new file is the old one's in owner, group and mode.
    const struct stat& old = s.target.st;
    if (old.st_uid != geteuid() || old.st_gid != getegid()) {
      ok = fchown(out.get(), old.st_uid, old.st_gid) == 0;
    }
    ok = ok && fchmod(out.get(), old.st_mode & 07777) == 0;
  }
  ok = ok && WriteAll(out.get(), content) && fsync(out.get()) == 0;
  return out.Close() && ok;
}

bool Replacement::ChangedSinceRead() const {
  const Target& target = state_->target;
  struct stat now;
  const bool exists_now = lstat(target.path.c_str(), &now) == 0;
  return exists_now != target.exists ||
         (exists_now && !SameFileState(now, target.st));
}

bool Replacement::PutInPlace(std::string_view) {
  State& s = *state_;
  if (rename(s.temp.c_str(), s.target.path.c_str()) != 0) return false;
  s.temp.clear();
  // The rename itself on disk before we report success.
  if (const Fd dir(open(s.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      dir.ok()) {
    (void)fsync(dir.get());
  }
  return true;
}

void Replacement::RemoveLeftovers() {
  tallyvane::RemoveLeftovers(state_->folder, state_->base);
}

}  // namespace tallyvane
