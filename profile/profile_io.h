// Reading and replacing a profile file on disk, for ProfileFile; one source
// file per platform.
//
// Only regular files are read or written, nothing on the way blocks, and a
// file larger than kMaxProfileBytes is unreadable. A replacement never
// leaves a mixed file: the new content is written to a temporary file beside
// the old one and then takes its place in one step. A file the user may not
// write, or one that is not a regular file, is never replaced.
#ifndef TALLYVANE_PROFILE_PROFILE_IO_H_
#define TALLYVANE_PROFILE_PROFILE_IO_H_

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tallyvane {

// The largest settings file that is read; a larger one counts as unreadable.
inline constexpr std::size_t kMaxProfileBytes = std::size_t{16} << 20;

enum class ProfileRead {
  kRead,     // `content` holds the file
  kMissing,  // no file, or nothing that reads as one (a folder, a FIFO, ...)
  kFailed,   // a file that is there but cannot be read whole
};

// `max_bytes`: the largest file that is read (tests give a smaller one).
ProfileRead ReadProfileBytes(const std::filesystem::path& path,
                             std::string& content,
                             std::size_t max_bytes = kMaxProfileBytes);

// Replaces the file's content with `update(old content)` ("" for a file
// that does not exist yet). When another program changes the file while
// this runs, `update` runs again on its new content, once. Returns false,
// with the file as it was, when the write is refused or fails; and never
// writes a file larger than `max_bytes`, which would not be read again.
bool UpdateProfileBytes(
    const std::filesystem::path& path,
    const std::function<std::string(std::string_view)>& update,
    std::size_t max_bytes = kMaxProfileBytes);

// The platform's usual line ending for new files.
std::string_view NativeNewLine();

}  // namespace tallyvane

#endif  // TALLYVANE_PROFILE_PROFILE_IO_H_
