// Profile (INI) files, read and written by the rules of the Windows profile
// functions, so that a settings file written on one system reads the same on
// the other.
//
// Reading: section and key names match without regard to ASCII case; blanks
// around names and values are dropped; a value wrapped in a matching pair of
// double or single quotes loses them; lines starting with ";" are comments;
// the first matching section and the first matching key win; a UTF-8 byte
// order mark before the first line is skipped; lines of any other form are
// kept and ignored.
//
// Writing one key changes only that key's line (the key keeps the spelling it
// has in the file); a new key goes after the last line of its section, a new
// section at the end of the file. Every other byte stays as it was,
// including the line-ending style (CRLF or LF); a new file gets the
// platform's usual line ending.
//
// Creating a ProfileFile opens nothing: the file comes into being with the
// first successful write. A write never leaves a truncated or empty file: the
// new content goes to a temporary file in the same folder that then replaces
// the old one, or, where the folder takes no new files but the file itself is
// writable, over the old content after the space has been reserved.
#ifndef TALLYVANE_PLATFORM_PROFILE_FILE_H_
#define TALLYVANE_PLATFORM_PROFILE_FILE_H_

#include <optional>
#include <string>
#include <string_view>

namespace tallyvane {

// The value of `key` in `section` of the profile text `content`, or nullopt
// when the section or the key is missing.
std::optional<std::string> FindProfileValue(std::string_view content,
                                            std::string_view section,
                                            std::string_view key);

// `content` with `key` in `section` set to `value`. `new_line` is the line
// ending used when `content` has none of its own.
std::string SetProfileValue(std::string_view content, std::string_view section,
                            std::string_view key, std::string_view value,
                            std::string_view new_line);

// The platform's usual line ending for new files.
std::string_view NativeNewLine();

class ProfileFile {
 public:
  // `path` in the file system's encoding.
  explicit ProfileFile(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }

  // The value, or `default_value` when the file, the section or the key is
  // missing or the file cannot be read. Never fails. The file is read once
  // and kept for later look-ups; writes through this object keep it current.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view default_value) const;

  // Sets one key in the file as it is on disk now. Returns false, with the
  // file as it was, when the system refuses the write.
  bool WriteString(std::string_view section, std::string_view key,
                   std::string_view value);

 private:
  std::string path_;
  mutable std::optional<std::string> content_;  // empty: not read yet
};

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_PROFILE_FILE_H_
