#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "profile/profile_file.h"
#include "profile/profile_io.h"

namespace tallyvane {

namespace {

// Temporary files are named "<settings file name>.tmp-" and 16 random
// hexadecimal digits; what a killed write left is recognised by that.
constexpr std::string_view kTempMark = ".tmp-";
constexpr std::size_t kTempRandomDigits = 16;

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

// Reads all of an open regular file, up to the size limit.
ProfileRead ReadOpenFile(int fd, std::string& content) {
  content.clear();
  struct stat st;
  if (fstat(fd, &st) != 0) return ProfileRead::kFailed;
  if (!S_ISREG(st.st_mode)) return ProfileRead::kMissing;
  if (st.st_size < 0 ||
      static_cast<unsigned long long>(st.st_size) > kMaxProfileBytes) {
    return ProfileRead::kFailed;
  }
  content.resize(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  for (;;) {
    if (done == content.size()) {
      // The file may have grown since fstat: look for more, within the
      // limit.
      if (content.size() > kMaxProfileBytes) return ProfileRead::kFailed;
      content.resize(content.size() + 4096);
    }
    const ssize_t n = read(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ProfileRead::kFailed;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  if (done > kMaxProfileBytes) return ProfileRead::kFailed;
  content.resize(done);
  return ProfileRead::kRead;
}

int OpenForReading(const char* path, int extra_flags) {
  // O_NONBLOCK: a FIFO or a device at that name must not hold us up.
  return open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | extra_flags);
}

bool WriteAll(int fd, std::string_view content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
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

std::string RandomDigits() {
  unsigned char bytes[kTempRandomDigits / 2];
  std::size_t got = 0;
  while (got < sizeof bytes) {
    const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  std::string digits;
  for (std::size_t i = 0; i < sizeof bytes; ++i) {
    // Without the random source (never seen), the process and time still
    // differ; O_EXCL keeps a clash from doing harm either way.
    const unsigned v = i < got ? bytes[i] : (getpid() * 131u + i) & 0xFFu;
    digits.push_back("0123456789abcdef"[v >> 4]);
    digits.push_back("0123456789abcdef"[v & 15]);
  }
  return digits;
}

bool IsOurTempName(const std::string& name, const std::string& base) {
  const std::size_t prefix = base.size() + kTempMark.size();
  if (name.size() != prefix + kTempRandomDigits ||
      name.compare(0, base.size(), base) != 0 ||
      name.compare(base.size(), kTempMark.size(), kTempMark) != 0) {
    return false;
  }
  for (std::size_t i = prefix; i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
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

// One read-modify-write. Returns false when refused; `changed` tells that
// another program changed the file meanwhile and nothing was replaced.
bool TryUpdate(const std::string& path,
               const std::function<std::string(std::string_view)>& update,
               bool& changed) {
  changed = false;
  Target target;
  if (!FindTarget(path, target)) return false;

  std::string old;
  if (target.exists) {
    // A file we may not write is not ours to replace. A file without any
    // write permission is read-only for root too, as the read-only
    // attribute is on Windows.
    if (faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0 ||
        (target.st.st_mode & 0222) == 0) {
      return false;
    }
    const Fd in(OpenForReading(target.path.c_str(), O_NOFOLLOW));
    if (!in.ok()) return false;
    struct stat st;
    if (fstat(in.get(), &st) != 0 || st.st_ino != target.st.st_ino ||
        st.st_dev != target.st.st_dev) {
      changed = true;
      return false;
    }
    target.st = st;
    // Never write over content that could not be read: it would be lost.
    if (ReadOpenFile(in.get(), old) != ProfileRead::kRead) return false;
  }
  const std::string content = update(old);
  // A file the program would refuse to read next time is never written.
  if (content.size() > kMaxProfileBytes) return false;

  const std::string folder = FolderOf(target.path);
  const std::string base = NameOf(target.path);
  const std::string temp =
      folder + "/" + base + std::string(kTempMark) + RandomDigits();
  // O_EXCL | O_NOFOLLOW: whatever is planted at the name is never used.
  Fd out(open(temp.c_str(),
              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
              target.exists ? 0600 : 0666));
  if (!out.ok()) return false;
  bool ok = true;
  if (target.exists) {
    // The new file is the old one's in owner, group and mode.
    if (target.st.st_uid != geteuid() || target.st.st_gid != getegid()) {
      ok = fchown(out.get(), target.st.st_uid, target.st.st_gid) == 0;
    }
    ok = ok && fchmod(out.get(), target.st.st_mode & 07777) == 0;
  }
  ok = ok && WriteAll(out.get(), content) && fsync(out.get()) == 0;
  ok = out.Close() && ok;
  if (ok) {
    // Someone else wrote the file since we read it: start again from theirs.
    struct stat now;
    const bool exists_now = lstat(target.path.c_str(), &now) == 0;
    changed = exists_now != target.exists ||
              (exists_now && !SameFileState(now, target.st));
    ok = !changed && rename(temp.c_str(), target.path.c_str()) == 0;
  }
  if (!ok) {
    unlink(temp.c_str());
    return false;
  }
  // The rename itself on disk before we report success.
  if (const Fd dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      dir.ok()) {
    (void)fsync(dir.get());
  }
  RemoveLeftovers(folder, base);
  return true;
}

}  // namespace

std::string_view NativeNewLine() { return "\n"; }

ProfileRead ReadProfileBytes(const std::filesystem::path& path,
                             std::string& content) {
  content.clear();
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
  const ProfileRead result = ReadOpenFile(fd.get(), content);
  if (result != ProfileRead::kRead) content.clear();
  return result;
}

bool UpdateProfileBytes(
    const std::filesystem::path& path,
    const std::function<std::string(std::string_view)>& update) {
  bool changed = false;
  if (TryUpdate(path.native(), update, changed)) return true;
  // Another program's write came between our read and our replace: redo
  // ours on top of theirs, once.
  return changed && TryUpdate(path.native(), update, changed);
}

}  // namespace tallyvane
