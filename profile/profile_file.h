// Profile (INI) files, read and written by the rules of the Windows profile
// functions, so that a settings file written on one system reads the same on
// the other, and hand edits read as their author expects.
//
// Reading: a line ends at LF, CRLF or a lone CR; a NUL ends the text of its
// line. A line whose first non-blank character is "[" is a section header
// when it has a "]": the name is what stands between the "[" and the last
// "]", trimmed, and the rest of the line is ignored; without a "]" it is
// neither a header nor a key. Lines starting with ";" are comments; other
// lines with "=" are keys. Names match without regard to ASCII case; blanks
// around names and values are dropped; a value wrapped in a matching pair of
// double or single quotes loses them. The first matching section and the
// first matching key in it win. A UTF-8 byte order mark is skipped; a file
// that starts with the UTF-16LE mark (FF FE) is UTF-16LE text throughout,
// and one that starts with the UTF-16BE mark (FE FF) UTF-16BE.
//
// Writing one key finds its section and key by exactly those rules and
// changes only that key's line (the key keeps the spelling it has in the
// file); a new key goes after the last non-blank line of its section, a new
// section at the end of the file. Every other unit stays as it was,
// including the line-ending style and the encoding; a new file gets the
// platform's usual line ending.
//
// A ProfileFile opens nothing when it is made: the file comes into being with
// the first successful write. Only a regular file of at most
// kMaxProfileBytes (profile_io.h) is read; a write replaces the file as a
// whole, so that every moment leaves either the old content or the new one.
#ifndef TALLYVANE_PROFILE_PROFILE_FILE_H_
#define TALLYVANE_PROFILE_PROFILE_FILE_H_

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "profile/profile_io.h"

namespace tallyvane {

// The value of `key` in `section` of the profile file content `content`
// (bytes as on disk), or nullopt when the section or the key is missing.
// Values of a UTF-16 file come back as UTF-8.
std::optional<std::string> FindProfileValue(std::string_view content,
                                            std::string_view section,
                                            std::string_view key);

// `content` with `key` in `section` set to `value` (all three ASCII).
// `new_line` is the line ending used when `content` has none of its own.
std::string SetProfileValue(std::string_view content, std::string_view section,
                            std::string_view key, std::string_view value,
                            std::string_view new_line);

class ProfileFile {
 public:
  // `max_bytes`: the largest file read or written (tests give a smaller
  // one).
  explicit ProfileFile(std::filesystem::path path,
                       std::size_t max_bytes = kMaxProfileBytes)
      : path_(std::move(path)), max_bytes_(max_bytes) {}

  // The value, or `default_value` when the file, the section or the key is
  // missing or the file cannot be read. Never fails. The file is read once
  // and kept for later look-ups; writes through this object keep it current.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view default_value) const;

  // Sets one key in the file as it is on disk now. Returns false, with the
  // file as it was, when the write is refused.
  bool WriteString(std::string_view section, std::string_view key,
                   std::string_view value);

 private:
  std::filesystem::path path_;
  std::size_t max_bytes_;
  mutable std::optional<std::string> content_;  // empty: not read yet
};

}  // namespace tallyvane

#endif  // TALLYVANE_PROFILE_PROFILE_FILE_H_
