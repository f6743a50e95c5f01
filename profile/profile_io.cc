#include "profile/profile_io.h"

#include "profile/profile_io_system.h"

namespace tallyvane {

ProfileRead ReadWithinLimit(std::uint64_t size, const ReadChunk& read,
                            std::string& content, std::size_t max_bytes) {
  if (size > max_bytes) return ProfileRead::kFailed;
  content.assign(static_cast<std::size_t>(size), '\0');
  std::size_t done = 0;
  for (;;) {
    if (done == content.size()) {
      // The file may have grown since its size was taken: look for more,
      // within the limit.
      if (content.size() > max_bytes) return ProfileRead::kFailed;
      content.resize(content.size() + 4096);
    }
    const std::ptrdiff_t n = read(content.data() + done, content.size() - done);
    if (n < 0) return ProfileRead::kFailed;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  if (done > max_bytes) return ProfileRead::kFailed;
  content.resize(done);
  return ProfileRead::kRead;
}

bool WriteWhole(std::string_view content, const WriteChunk& write) {
  std::size_t done = 0;
  while (done < content.size()) {
    const std::ptrdiff_t n =
        write(content.data() + done, content.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

ProfileRead ReadProfileBytes(const std::filesystem::path& path,
                             std::string& content, std::size_t max_bytes) {
  const ProfileRead result = ReadFileBytes(path, content, max_bytes);
  if (result != ProfileRead::kRead) content.clear();
  return result;
}

namespace {

// One read-modify-write. Returns false when refused; `changed` tells that
// another program changed the file meanwhile and nothing was replaced.
bool TryUpdate(const std::filesystem::path& path,
               const std::function<std::string(std::string_view)>& update,
               std::size_t max_bytes, bool& changed) {
  changed = false;
  Replacement replacement(path);
  if (!replacement.Allowed()) return false;
  std::string old;
  // Never write over content that could not be read: it would be lost.
  if (replacement.Exists() && !replacement.ReadOld(old, changed, max_bytes)) {
    return false;
  }
  const std::string content = update(old);
  // A file the program would refuse to read next time is never written.
  if (content.size() > max_bytes) return false;
  if (!replacement.WriteTemporary(content)) return false;
  // Someone else wrote the file since we read it: start again from theirs.
  changed = replacement.ChangedSinceRead();
  if (changed || !replacement.PutInPlace(content)) return false;
  replacement.RemoveLeftovers();
  return true;
}

}  // namespace

bool UpdateProfileBytes(
    const std::filesystem::path& path,
    const std::function<std::string(std::string_view)>& update,
    std::size_t max_bytes) {
  bool changed = false;
  if (TryUpdate(path, update, max_bytes, changed)) return true;
  // Another program's write came between our read and our replace: redo
  // ours on top of theirs, once.
  return changed && TryUpdate(path, update, max_bytes, changed);
}

}  // namespace tallyvane
