#include "platform/profile_file.h"

#include <cerrno>
#include <cstdio>
#include <vector>

#ifdef _WIN32
#include <filesystem>
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#endif

namespace tallyvane {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

// One line of a profile text, as offsets into it.
struct Line {
  enum class Kind { kBlank, kComment, kSection, kKey, kOther };
  std::size_t begin;  // first byte
  std::size_t end;    // end of the text, before the line ending
  std::size_t next;   // first byte of the next line
  Kind kind;
  std::string_view name;   // section or key name, trimmed
  std::string_view value;  // key value, trimmed, quotes not yet removed
};

std::vector<Line> SplitLines(std::string_view content) {
  std::vector<Line> lines;
  std::size_t pos =
      content.substr(0, kUtf8Bom.size()) == kUtf8Bom ? kUtf8Bom.size() : 0;
  while (pos < content.size()) {
    Line line{};
    line.begin = pos;
    const std::size_t nl = content.find('\n', pos);
    line.next = nl == std::string_view::npos ? content.size() : nl + 1;
    line.end = nl == std::string_view::npos ? content.size() : nl;
    if (line.end > line.begin && content[line.end - 1] == '\r') --line.end;
    const std::string_view text =
        Trim(content.substr(line.begin, line.end - line.begin));
    if (text.empty()) {
      line.kind = Line::Kind::kBlank;
    } else if (text.front() == ';') {
      line.kind = Line::Kind::kComment;
    } else if (text.front() == '[') {
      line.kind = Line::Kind::kSection;
      std::string_view name = text.substr(1);
      name = name.substr(0, name.find(']'));
      line.name = Trim(name);
    } else if (const std::size_t eq = text.find('=');
               eq != std::string_view::npos) {
      line.kind = Line::Kind::kKey;
      line.name = Trim(text.substr(0, eq));
      line.value = Trim(text.substr(eq + 1));
    } else {
      line.kind = Line::Kind::kOther;
    }
    lines.push_back(line);
    pos = line.next;
  }
  return lines;
}

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// Where a section's lines are: its header, and the lines up to the next
// header. `header` is lines.size() when the section is missing.
struct SectionSpan {
  std::size_t header;
  std::size_t end;
};

SectionSpan FindSection(const std::vector<Line>& lines,
                        std::string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].kind != Line::Kind::kSection ||
        !SameName(lines[i].name, section)) {
      continue;
    }
    std::size_t end = i + 1;
    while (end < lines.size() && lines[end].kind != Line::Kind::kSection) {
      ++end;
    }
    return {i, end};
  }
  return {lines.size(), lines.size()};
}

std::size_t FindKey(const std::vector<Line>& lines, SectionSpan span,
                    std::string_view key) {
  for (std::size_t i = span.header + 1; i < span.end; ++i) {
    if (lines[i].kind == Line::Kind::kKey && SameName(lines[i].name, key)) {
      return i;
    }
  }
  return span.end;
}

std::string_view LineEndingOf(std::string_view content,
                              std::string_view fallback) {
  const std::size_t nl = content.find('\n');
  if (nl == std::string_view::npos) return fallback;
  return nl > 0 && content[nl - 1] == '\r' ? "\r\n" : "\n";
}

// Ends a last line that has no line ending yet. A lone carriage return
// there is already half of one.
void EndLastLine(std::string& out, std::string_view eol) {
  out.append(out.back() == '\r' ? "\n" : eol);
}

}  // namespace

std::string_view NativeNewLine() {
#ifdef _WIN32
  return "\r\n";
#else
  return "\n";
#endif
}

std::optional<std::string> FindProfileValue(std::string_view content,
                                            std::string_view section,
                                            std::string_view key) {
  const std::vector<Line> lines = SplitLines(content);
  const SectionSpan span = FindSection(lines, section);
  if (span.header == lines.size()) return std::nullopt;
  const std::size_t k = FindKey(lines, span, key);
  if (k == span.end) return std::nullopt;
  return std::string(Unquote(lines[k].value));
}

std::string SetProfileValue(std::string_view content, std::string_view section,
                            std::string_view key, std::string_view value,
                            std::string_view new_line) {
  const std::string_view eol = LineEndingOf(content, new_line);
  const std::vector<Line> lines = SplitLines(content);
  const SectionSpan span = FindSection(lines, section);
  std::string out;
  out.reserve(content.size() + section.size() + key.size() + value.size() + 8);

  if (span.header == lines.size()) {
    // A new section at the end of the file.
    out.append(content);
    if (!out.empty() && out.back() != '\n') EndLastLine(out, eol);
    out.append("[").append(section).append("]").append(eol);
    out.append(key).append("=").append(value).append(eol);
    return out;
  }

  const std::size_t k = FindKey(lines, span, key);
  if (k != span.end) {
    // The key's own line, keeping what stands before the name and its
    // spelling, and the line's own ending.
    const Line& line = lines[k];
    const std::size_t name_end =
        static_cast<std::size_t>(line.name.data() - content.data()) +
        line.name.size();
    out.append(content.substr(0, name_end));
    out.append("=").append(value);
    out.append(content.substr(line.end));
    return out;
  }

  // A new key after the last non-blank line of the section.
  std::size_t last = span.header;
  for (std::size_t i = span.header + 1; i < span.end; ++i) {
    if (lines[i].kind != Line::Kind::kBlank) last = i;
  }
  const Line& after = lines[last];
  out.append(content.substr(0, after.next));
  if (content[after.next - 1] != '\n') EndLastLine(out, eol);
  out.append(key).append("=").append(value).append(eol);
  out.append(content.substr(after.next));
  return out;
}

namespace {

enum class ReadResult { kRead, kMissing, kFailed };

ReadResult ReadWholeFile(const std::string& path, std::string& content) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return errno == ENOENT ? ReadResult::kMissing : ReadResult::kFailed;
  char buffer[8192];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
    content.append(buffer, n);
  }
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  return failed ? ReadResult::kFailed : ReadResult::kRead;
}

#ifdef _WIN32

bool ReplaceFile(const std::string& path, const std::string& content) {
  const std::string temp = path + ".new";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(content.data(), std::streamsize(content.size()));
    out.flush();
    if (!out) {
      std::remove(temp.c_str());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) std::remove(temp.c_str());
  return !ec;
}

#else

bool WriteAll(int fd, const std::string& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = pwrite(fd, content.data() + done, content.size() - done,
                             static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Writes `content` to a new file beside `path` and renames it over `path`.
// Returns false with `folder_refused` set when no new file could be made.
bool ReplaceByRename(const std::string& path, const std::string& content,
                     const struct stat* old, bool& folder_refused) {
  folder_refused = false;
  const std::string temp = path + ".tmp" + std::to_string(getpid());
  const mode_t mode = old ? (old->st_mode & 07777) : 0666;
  const int fd = open(
      temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
  if (fd < 0) {
    folder_refused = errno == EACCES || errno == EPERM || errno == EROFS;
    return false;
  }
  // The new file takes the old one's permissions, not the umask's.
  if (old) (void)fchmod(fd, old->st_mode & 07777);
  bool ok = WriteAll(fd, content) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  ok = ok && rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) unlink(temp.c_str());
  return ok;
}

// Rewrites `path` where it is, reserving the room first so that a full disk
// fails before anything of the old content is touched.
bool RewriteInPlace(const std::string& path, const std::string& content) {
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const off_t size = static_cast<off_t>(content.size());
  const int reserve = size > 0 ? posix_fallocate(fd, 0, size) : 0;
  bool ok = reserve == 0 || reserve == EOPNOTSUPP || reserve == EINVAL;
  ok =
      ok && WriteAll(fd, content) && ftruncate(fd, size) == 0 && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  return ok;
}

bool ReplaceFile(const std::string& path, const std::string& content) {
  // A settings file that is a link stays one: the file it points to is
  // replaced.
  std::string target = path;
  if (char* real = realpath(path.c_str(), nullptr)) {
    target = real;
    std::free(real);
  }
  struct stat st;
  const bool exists = stat(target.c_str(), &st) == 0;
  bool folder_refused = false;
  if (ReplaceByRename(target, content, exists ? &st : nullptr,
                      folder_refused)) {
    return true;
  }
  return folder_refused && exists && RewriteInPlace(target, content);
}

#endif

}  // namespace

std::string ProfileFile::ReadString(std::string_view section,
                                    std::string_view key,
                                    std::string_view default_value) const {
  if (!content_) {
    std::string content;
    // An unreadable file reads as an empty one: every key its default.
    if (ReadWholeFile(path_, content) != ReadResult::kRead) content.clear();
    content_ = std::move(content);
  }
  std::optional<std::string> value = FindProfileValue(*content_, section, key);
  return value ? std::move(*value) : std::string(default_value);
}

bool ProfileFile::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) {
  std::string content;
  // Never write over a file whose content could not be read: it would be
  // lost.
  if (ReadWholeFile(path_, content) == ReadResult::kFailed) return false;
  std::string updated =
      SetProfileValue(content, section, key, value, NativeNewLine());
  if (!ReplaceFile(path_, updated)) return false;
  content_ = std::move(updated);
  return true;
}

}  // namespace tallyvane
