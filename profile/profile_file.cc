#include "profile/profile_file.h"

#include "profile/profile_io.h"
#include "profile/profile_text.h"

namespace tallyvane {

namespace {

// The rules below work on code units: bytes for 8-bit files, 16-bit units
// for UTF-16 files. Every character the rules look at is ASCII.
template <typename Unit>
using Text = std::basic_string_view<Unit>;

template <typename Unit>
bool IsBlank(Unit c) {
  return c == Unit{' '} || c == Unit{'\t'};
}

template <typename Unit>
Text<Unit> Trim(Text<Unit> s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

template <typename Unit>
Unit Upper(Unit c) {
  return c >= Unit{'a'} && c <= Unit{'z'} ? static_cast<Unit>(c - 'a' + 'A')
                                          : c;
}

// `a` (from the file) and `b` (an ASCII name of ours) by the profile rules.
template <typename Unit>
bool SameName(Text<Unit> a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Upper(a[i]) != Upper(static_cast<Unit>(b[i]))) return false;
  }
  return true;
}

// One line of a profile text, as offsets into it and views of it.
template <typename Unit>
struct Line {
  enum class Kind { kBlank, kComment, kSection, kKey, kOther };
  std::size_t begin = 0;  // first unit
  std::size_t end = 0;    // end of the line, before its ending
  std::size_t next = 0;   // first unit of the next line
  Kind kind = Kind::kBlank;
  Text<Unit> name;   // section or key name, trimmed
  Text<Unit> value;  // key value, trimmed, quotes not yet removed
};

// Walks the lines of a text in place, one at a time.
template <typename Unit>
class LineScanner {
 public:
  LineScanner(Text<Unit> text, std::size_t start) : text_(text), pos_(start) {}

  bool Next(Line<Unit>& line) {
    if (pos_ >= text_.size()) return false;
    line = Line<Unit>{};
    line.begin = pos_;
    std::size_t end = pos_;
    while (end < text_.size() && text_[end] != Unit{'\n'} &&
           text_[end] != Unit{'\r'}) {
      ++end;
    }
    line.end = end;
    line.next = end;
    if (end < text_.size()) {
      line.next = end + 1;
      if (text_[end] == Unit{'\r'} && end + 1 < text_.size() &&
          text_[end + 1] == Unit{'\n'}) {
        line.next = end + 2;
      }
    }
    Text<Unit> text = text_.substr(line.begin, line.end - line.begin);
    text = text.substr(0, text.find(Unit{0}));  // a NUL ends the text
    Classify(Trim(text), line);
    pos_ = line.next;
    return true;
  }

 private:
  static void Classify(Text<Unit> text, Line<Unit>& line) {
    using Kind = typename Line<Unit>::Kind;
    if (text.empty()) {
      line.kind = Kind::kBlank;
    } else if (text.front() == Unit{';'}) {
      line.kind = Kind::kComment;
    } else if (text.front() == Unit{'['}) {
      const std::size_t close = text.rfind(Unit{']'});
      if (close == Text<Unit>::npos) {
        line.kind = Kind::kOther;
      } else {
        line.kind = Kind::kSection;
        line.name = Trim(text.substr(1, close - 1));
      }
    } else if (const std::size_t eq = text.find(Unit{'='});
               eq != Text<Unit>::npos) {
      line.kind = Kind::kKey;
      line.name = Trim(text.substr(0, eq));
      line.value = Trim(text.substr(eq + 1));
    } else {
      line.kind = Kind::kOther;
    }
  }

  Text<Unit> text_;
  std::size_t pos_;
};

// Where a key is, or would go, in a profile text: one pass over the lines.
template <typename Unit>
struct KeyPlace {
  bool has_section = false;
  bool has_key = false;
  Line<Unit> key;                 // the key's line, when has_key
  std::size_t insert_at = 0;      // after the section's last non-blank line
  bool insert_needs_eol = false;  // that line has no ending of its own
};

template <typename Unit>
KeyPlace<Unit> FindKey(Text<Unit> text, std::size_t start,
                       std::string_view section, std::string_view key) {
  using Kind = typename Line<Unit>::Kind;
  KeyPlace<Unit> place;
  LineScanner<Unit> scanner(text, start);
  Line<Unit> line;
  while (scanner.Next(line)) {
    if (!place.has_section) {
      if (line.kind == Kind::kSection && SameName(line.name, section)) {
        place.has_section = true;
        place.insert_at = line.next;
        place.insert_needs_eol = line.next == line.end;
      }
      continue;
    }
    if (line.kind == Kind::kSection) break;  // the section ends here
    if (line.kind == Kind::kKey && SameName(line.name, key)) {
      place.has_key = true;
      place.key = line;
      return place;
    }
    if (line.kind != Kind::kBlank) {
      place.insert_at = line.next;
      place.insert_needs_eol = line.next == line.end;
    }
  }
  return place;
}

template <typename Unit>
Text<Unit> Unquote(Text<Unit> value) {
  if (value.size() >= 2 &&
      (value.front() == Unit{'"'} || value.front() == Unit{'\''}) &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// The line ending a text already uses: that of its first line.
template <typename Unit>
std::basic_string<Unit> LineEndingOf(Text<Unit> text,
                                     std::string_view fallback) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == Unit{'\n'}) return {Unit{'\n'}};
    if (text[i] == Unit{'\r'}) {
      if (i + 1 < text.size() && text[i + 1] == Unit{'\n'}) {
        return {Unit{'\r'}, Unit{'\n'}};
      }
      return {Unit{'\r'}};
    }
  }
  return std::basic_string<Unit>(fallback.begin(), fallback.end());
}

// Our own texts in the file's units: bytes as they are, or UTF-8 as UTF-16.
std::string Widen(std::string_view text, char) { return std::string(text); }
std::u16string Widen(std::string_view utf8, char16_t) { return Utf16Of(utf8); }

template <typename Unit>
std::basic_string<Unit> Widen(std::string_view text) {
  return Widen(text, Unit{});
}

template <typename Unit>
std::basic_string<Unit> SetValue(Text<Unit> text, std::size_t start,
                                 std::string_view section, std::string_view key,
                                 std::string_view value,
                                 std::string_view new_line) {
  const std::basic_string<Unit> eol =
      LineEndingOf(text.substr(start), new_line);
  const KeyPlace<Unit> place = FindKey(text, start, section, key);
  std::basic_string<Unit> out;
  out.reserve(text.size() + section.size() + key.size() + value.size() + 8);
  const std::basic_string<Unit> key_line =
      Widen<Unit>(key) + Unit{'='} + Widen<Unit>(value) + eol;

  if (!place.has_section) {
    // A new section at the end of the text.
    out.append(text);
    if (out.size() > start && out.back() != Unit{'\n'} &&
        out.back() != Unit{'\r'}) {
      out.append(eol);
    }
    out.append(Widen<Unit>("[")).append(Widen<Unit>(section));
    out.append(Widen<Unit>("]")).append(eol).append(key_line);
    return out;
  }
  if (place.has_key) {
    // The key's own line, keeping what stands before the name and its
    // spelling, and the line's own ending.
    const std::size_t name_end =
        static_cast<std::size_t>(place.key.name.data() - text.data()) +
        place.key.name.size();
    out.append(text.substr(0, name_end));
    out.append(Widen<Unit>("=")).append(Widen<Unit>(value));
    out.append(text.substr(place.key.end));
    return out;
  }
  // A new key after the last non-blank line of the section.
  out.append(text.substr(0, place.insert_at));
  if (place.insert_needs_eol) out.append(eol);
  out.append(key_line);
  out.append(text.substr(place.insert_at));
  return out;
}

}  // namespace

std::optional<std::string> FindProfileValue(std::string_view content,
                                            std::string_view section,
                                            std::string_view key) {
  if (const ProfileEncoding encoding = EncodingOf(content);
      encoding != ProfileEncoding::k8Bit) {
    const std::u16string units = Utf16UnitsOf(content, encoding);
    const KeyPlace<char16_t> place =
        FindKey(std::u16string_view(units), 1, section, key);
    if (!place.has_key) return std::nullopt;
    return Utf8Of(Unquote(place.key.value));
  }
  const KeyPlace<char> place =
      FindKey(content, Utf8BomLength(content), section, key);
  if (!place.has_key) return std::nullopt;
  return std::string(Unquote(place.key.value));
}

std::string SetProfileValue(std::string_view content, std::string_view section,
                            std::string_view key, std::string_view value,
                            std::string_view new_line) {
  if (const ProfileEncoding encoding = EncodingOf(content);
      encoding != ProfileEncoding::k8Bit) {
    const std::u16string units = Utf16UnitsOf(content, encoding);
    std::string out = BytesOfUtf16(
        SetValue(std::u16string_view(units), 1, section, key, value, new_line),
        encoding);
    if (content.size() % 2 != 0) out.push_back(content.back());
    return out;
  }
  return SetValue(content, Utf8BomLength(content), section, key, value,
                  new_line);
}

std::string ProfileFile::ReadString(std::string_view section,
                                    std::string_view key,
                                    std::string_view default_value) const {
  if (!content_) {
    std::string content;
    // An unreadable file reads as an empty one: every key its default.
    ReadProfileBytes(path_, content, max_bytes_);
    content_ = std::move(content);
  }
  std::optional<std::string> value = FindProfileValue(*content_, section, key);
  return value ? std::move(*value) : std::string(default_value);
}

bool ProfileFile::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) {
  std::string written;
  const bool ok = UpdateProfileBytes(
      path_,
      [&](std::string_view old) {
        written = SetProfileValue(old, section, key, value, NativeNewLine());
        return written;
      },
      max_bytes_);
  if (ok) content_ = std::move(written);
  return ok;
}

}  // namespace tallyvane
