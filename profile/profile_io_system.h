// What profile_io.cc needs of the system it runs on: one source a system
// (profile_io_posix.cc, profile_io_win.cc), holding only the system calls.
// The algorithm (the read loop and its limit, writing it all, the
// temporary file's name, the order of a replacement and its retry) is
// profile_io.cc's.
#ifndef TALLYVANE_PROFILE_PROFILE_IO_SYSTEM_H_
#define TALLYVANE_PROFILE_PROFILE_IO_SYSTEM_H_

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "profile/profile_io.h"

namespace tallyvane {

// Reads up to `size` bytes into `buffer`: the count read, 0 at the end of
// the file, or -1 when reading fails.
using ReadChunk = std::function<std::ptrdiff_t(char* buffer, std::size_t size)>;
// Writes up to `size` bytes of `data`: the count written, or 0 or less when
// writing fails.
using WriteChunk =
    std::function<std::ptrdiff_t(const char* data, std::size_t size)>;

// All of an open regular file of `size` bytes (it may have grown since),
// within `max_bytes`.
ProfileRead ReadWithinLimit(std::uint64_t size, const ReadChunk& read,
                            std::string& content, std::size_t max_bytes);
bool WriteWhole(std::string_view content, const WriteChunk& write);

// Temporary files are named "<settings file name>.tmp-" and 16 random
// lower-case hexadecimal digits; what a killed write left is recognised by
// that.
inline constexpr std::string_view kTempMark = ".tmp-";
inline constexpr std::size_t kTempRandomDigits = 16;

// Fills `bytes` from the system's random source (or, where it fails, from
// the process id alone: an exclusive create keeps a clash from doing harm
// either way).
void FillRandom(unsigned char* bytes, std::size_t count);

// The part of a temporary file's name after the settings file's name.
template <typename Char>
std::basic_string<Char> TempSuffix() {
  unsigned char bytes[kTempRandomDigits / 2];
  FillRandom(bytes, sizeof bytes);
  std::basic_string<Char> suffix(kTempMark.begin(), kTempMark.end());
  for (const unsigned v : bytes) {
    suffix.push_back(static_cast<Char>("0123456789abcdef"[v >> 4]));
    suffix.push_back(static_cast<Char>("0123456789abcdef"[v & 15]));
  }
  return suffix;
}

// Whether `name` is a temporary file's name for a settings file whose name
// is `base_length` characters long (the caller compares that part, by the
// system's rules for names).
template <typename Char>
bool HasTempSuffix(std::basic_string_view<Char> name, std::size_t base_length) {
  if (name.size() != base_length + kTempMark.size() + kTempRandomDigits) {
    return false;
  }
  for (std::size_t i = 0; i < kTempMark.size(); ++i) {
    if (name[base_length + i] != static_cast<Char>(kTempMark[i])) return false;
  }
  for (std::size_t i = base_length + kTempMark.size(); i < name.size(); ++i) {
    const Char c = name[i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// The whole file at `path` as it is on disk, what the system finds there;
// kFailed for a file over `max_bytes`, which is not read. `content` holds
// anything when the file is not read: ReadProfileBytes empties it then.
ProfileRead ReadFileBytes(const std::filesystem::path& path,
                          std::string& content, std::size_t max_bytes);

// One replacement of a settings file, step by step, in the order that
// profile_io.cc runs them. Each step returns false when it is refused or
// fails; the destructor removes a temporary file that did not take the
// settings file's place.
class Replacement {
 public:
  // Finds the file a write goes to and whether it is ours to replace.
  explicit Replacement(const std::filesystem::path& path);
  ~Replacement();
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;

  bool Allowed() const;
  bool Exists() const;
  // The old content, of at most `max_bytes`; `changed` when the file at
  // the name is no longer the one that was found.
  bool ReadOld(std::string& content, bool& changed, std::size_t max_bytes);
  // The new content in a temporary file beside the old one, flushed, with
  // the old file's owner, mode and attributes.
  bool WriteTemporary(std::string_view content);
  // Whether another program wrote the file since it was read.
  bool ChangedSinceRead() const;
  // The temporary file takes the settings file's place; where the system
  // lets a holder of the file refuse that, `content` goes over the old
  // content in place instead.
  bool PutInPlace(std::string_view content);
  // What earlier writes that were killed left beside the file.
  void RemoveLeftovers();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tallyvane

#endif  // TALLYVANE_PROFILE_PROFILE_IO_SYSTEM_H_
