/*
 * Checks the reading and writing of profile text in memory, without touching a file.
 * FindProfileValue and SetProfileValue both take the whole content as bytes, so a case is just an
 * input string and the expected result. Plain cases stand in tables that a loop runs through; NUL
 * bytes and UTF-16 follow as separate checks. Each result in the write table is also read back
 * through FindProfileValue, which ties the two functions to the same rules.
 */
#include "profile/profile_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tallyvane {
namespace {

// `text` as UTF-16 bytes, little-endian or big-endian.
std::string Utf16(std::u16string_view text, bool big_endian) {
  std::string bytes;
  // Works on code units, not characters, so a surrogate pair would pass through as two units.
  // U+3042 becomes the bytes 42 30 in little-endian order and 30 42 in big-endian order.
  for (const char16_t c : text) {
    const char low = static_cast<char>(c & 0xFF);
    const char high = static_cast<char>(c >> 8);
    bytes.push_back(big_endian ? high : low);
    bytes.push_back(big_endian ? low : high);
  }
  return bytes;
}
std::string Utf16Le(std::u16string_view text) { return Utf16(text, false); }
std::string Utf16Be(std::u16string_view text) { return Utf16(text, true); }

TEST(ProfileTextTest, FindsValuesByTheProfileRules) {
  struct Case {
    const char* content;
    const char* section;
    const char* key;
    // std::nullopt means the key was not found, which differs from "" for a key that is there with
    // nothing after its equals sign.
    std::optional<std::string> value;
  };
  // Quotes come off only as a matching pair, and blanks inside them stay. A section name runs to
  // the last closing bracket of its line, so "[Form]]" names "Form]". A line with no closing
  // bracket starts no section, and keys below it still belong to the section above. When a section
  // appears twice, only the first one is searched.
  const Case cases[] = {
      {"[Form]\nTop=110\n", "Form", "Top", "110"},
      {"[form]\r\ntOP=7\r\n", "FORM", "Top", "7"},
      {"  [ Form ]  \n  Top  =  5  \n", "Form", "Top", "5"},
      {"[Form]\nTop=\"12\"\n", "Form", "Top", "12"},
      {"[Form]\nTop='12'\n", "Form", "Top", "12"},
      {"[Form]\nTop=\"12'\n", "Form", "Top", "\"12'"},
      {"[Form]\nTop= \" 1 \" \n", "Form", "Top", " 1 "},
      {"[Form]\nTop=\n", "Form", "Top", ""},
      {"[Form]\nTop=a=b\n", "Form", "Top", "a=b"},
      {"[Form]\n;Top=3\nTop=4\n", "Form", "Top", "4"},
      {"[Form]\nTop=1\nTop=2\n", "Form", "Top", "1"},
      {"[Form]\nLeft=1\n[Form]\nTop=2\n", "Form", "Top", std::nullopt},
      {"\xEF\xBB\xBF[Form]\nTop=3\n", "Form", "Top", "3"},
      {"junk\n[Form]\nnonsense\nTop=1", "Form", "Top", "1"},
      {"Top=1\n[Form]\n", "Form", "Top", std::nullopt},
      {"[Other]\nTop=1\n", "Form", "Top", std::nullopt},
      {"[Form\nTop=9\n", "Form", "Top", std::nullopt},
      {"[Form]\n[Oops\nTop=9\n", "Form", "Top", "9"},
      {"[Form] ; window\nTop=8\n", "Form", "Top", "8"},
      {"[Form]]\nTop=7\n", "Form", "Top", std::nullopt},
      {"[Form]]\nTop=7\n", "Form]", "Top", "7"},
      {"[ Fo]rm ] x\nTop=6\n", "Fo]rm", "Top", "6"},
      {"[Form]\rTop=4\rLeft=5\r", "Form", "Left", "5"},
      {"[Form]\r\rTop=4\r\n", "Form", "Top", "4"},
      {"", "Form", "Top", std::nullopt},
  };
  for (const Case& c : cases) {
    // All cases share one assertion line, so the trace is what tells which input failed.
    SCOPED_TRACE(c.content);
    EXPECT_EQ(FindProfileValue(c.content, c.section, c.key), c.value);
  }
  // A NUL ends the text of its line; the next line reads as usual.
  const std::string nul("[Form]\nTop=270\0 555\nLeft=3\n\xFF\x00\x01", 29);
  // The string is built with an explicit length, as a plain literal would end at its first NUL and
  // lose the lines below it.
  EXPECT_EQ(FindProfileValue(nul, "Form", "Top"), "270");
  EXPECT_EQ(FindProfileValue(nul, "Form", "Left"), "3");
  // UTF-16LE with its mark, values back as UTF-8.
  const std::string utf16 =
      Utf16Le(u"\uFEFF[Form]\r\nTop=12\r\nLeft=\u00e9\r\n");
  EXPECT_EQ(FindProfileValue(utf16, "form", "TOP"), "12");
  // The single unit 00E9 comes back as the two UTF-8 bytes C3 A9.
  EXPECT_EQ(FindProfileValue(utf16, "Form", "Left"), "\xC3\xA9");
}

TEST(ProfileTextTest, WritesOnlyTheKeyAndKeepsEveryOtherByte) {
  struct Case {
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
  };
  // A replaced line keeps its indentation and the file's spelling of the key, but loses the blanks
  // around the equals sign and after the value. A new key goes after the last non-blank line of
  // its section, so the blank line before the next section stays where it was. A missing section
  // is appended at the end. An unfinished last line gets an ending only when something is added
  // after it.
  const Case cases[] = {
      {"", "Form", "Top", "110", "[Form]\nTop=110\n"},
      {"[Form]\r\nTop=1\r\nLeft=2\r\n", "Form", "Top", "5",
       "[Form]\r\nTop=5\r\nLeft=2\r\n"},
      {"[form]\nTOP = 1 \n", "Form", "Top", "7", "[form]\nTOP=7\n"},
      {"  [ Form ]\n  Top  =  5  \n", "Form", "Top", "6",
       "  [ Form ]\n  Top=6\n"},
      {"[Form]\nTop=1\n\n[Other]\nx=1\n", "Form", "Mode", "1",
       "[Form]\nTop=1\nMode=1\n\n[Other]\nx=1\n"},
      {"[Form]\n\n", "Form", "Top", "1", "[Form]\nTop=1\n\n"},
      {"[Form]\nTop=1", "Form", "Mode", "0", "[Form]\nTop=1\nMode=0\n"},
      {"[Form]\nTop=1", "Form", "Top", "2", "[Form]\nTop=2"},
      {"[Form]\nTop=\r", "Form", "Left", "2", "[Form]\nTop=\rLeft=2\n"},
      {"[Form]\rTop=1\r", "Form", "Left", "2", "[Form]\rTop=1\rLeft=2\r"},
      {"[Other]\rx=1", "Form", "Top", "1", "[Other]\rx=1\r[Form]\rTop=1\r"},
      {"[Form] ; w\nTop=1\n", "Form", "Top", "2", "[Form] ; w\nTop=2\n"},
      {"[Form]\nTop=1\n[Oops\nLeft=2\n", "Form", "Left", "3",
       "[Form]\nTop=1\n[Oops\nLeft=3\n"},
      {"[Form]\nTop=1\n[Oops\n", "Form", "Mode", "1",
       "[Form]\nTop=1\n[Oops\nMode=1\n"},
      {"[Form\nTop=1\n", "Form", "Top", "2", "[Form\nTop=1\n[Form]\nTop=2\n"},
      {"[Other]\nx=1", "Form", "Top", "1", "[Other]\nx=1\n[Form]\nTop=1\n"},
      {"[Other]\r\nx=1\r\n", "Form", "Top", "1",
       "[Other]\r\nx=1\r\n[Form]\r\nTop=1\r\n"},
      {"; settings\n[Form]\n;Top=3\nTop=4\n", "Form", "Top", "9",
       "; settings\n[Form]\n;Top=3\nTop=9\n"},
      {"[Form]\nTop=1\n[Form]\nTop=2\n", "Form", "Top", "5",
       "[Form]\nTop=5\n[Form]\nTop=2\n"},
      {"\xEF\xBB\xBF[Form]\nTop=3\n", "Form", "Top", "4",
       "\xEF\xBB\xBF[Form]\nTop=4\n"},
      {"junk\n[Form]\nnonsense\nTop=1\n", "Form", "Mode", "1",
       "junk\n[Form]\nnonsense\nTop=1\nMode=1\n"},
      {"[Form]\r\nTop=1\nLeft=2\r\n", "Form", "Left", "3",
       "[Form]\r\nTop=1\nLeft=3\r\n"},
      {"[Form]\nTop=1\n", "Form", "Top", "-16", "[Form]\nTop=-16\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    // The "\n" passed here counts only when the content has no line ending of its own, which is
    // why the CRLF and CR cases still expect theirs.
    const std::string after =
        SetProfileValue(c.before, c.section, c.key, c.value, "\n");
    EXPECT_EQ(after, c.after);
    // The read-back fails on a missing key too, since an empty optional never equals a string.
    EXPECT_EQ(FindProfileValue(after, c.section, c.key), c.value);
  }
  // A NUL cuts the key's line; the written line loses what stood after it.
  EXPECT_EQ(SetProfileValue(std::string("[Form]\nTop=2\0 5\nx=1\n", 20), "Form",
                            "Top", "7", "\n"),
            "[Form]\nTop=7\nx=1\n");
  // UTF-16LE stays UTF-16LE, unit for unit outside the key's line.
  const std::string utf16 = Utf16Le(u"\uFEFF[Form]\r\nTop=1\r\n;\u3042\r\n");
  EXPECT_EQ(SetProfileValue(utf16, "Form", "Top", "22", "\n"),
            Utf16Le(u"\uFEFF[Form]\r\nTop=22\r\n;\u3042\r\n"));
  // The new key lands below the comment line, because a comment counts as part of the section.
  EXPECT_EQ(SetProfileValue(utf16, "Form", "Mode", "0", "\n"),
            Utf16Le(u"\uFEFF[Form]\r\nTop=1\r\n;\u3042\r\nMode=0\r\n"));
  // With nothing but the mark there is no line ending to copy, so the one given is used, and it is
  // written as UTF-16 units like the rest.
  EXPECT_EQ(SetProfileValue(Utf16Le(u"\uFEFF"), "F", "k", "v", "\r\n"),
            Utf16Le(u"\uFEFF[F]\r\nk=v\r\n"));
  // UTF-16BE likewise, read and written in its own byte order.
  const std::string be = Utf16Be(u"\uFEFF[Form]\r\nTop=1\r\n;\u3042\r\n");
  EXPECT_EQ(FindProfileValue(be, "form", "TOP"), "1");
  EXPECT_EQ(SetProfileValue(be, "Form", "Top", "22", "\n"),
            Utf16Be(u"\uFEFF[Form]\r\nTop=22\r\n;\u3042\r\n"));
  EXPECT_EQ(SetProfileValue(be, "Form", "Mode", "0", "\n"),
            Utf16Be(u"\uFEFF[Form]\r\nTop=1\r\n;\u3042\r\nMode=0\r\n"));
  // A new file takes the line ending it is given.
  EXPECT_EQ(SetProfileValue("", "Form", "Top", "1", "\r\n"),
            "[Form]\r\nTop=1\r\n");
}

TEST(ProfileTextTest, ReadsHugeAndManySectionsWithoutTrouble) {
  // The megabyte of text has no equals sign and no bracket, so it must be passed over as a line
  // that means nothing.
  std::string content(1 << 20, 'x');  // one huge line without an ending
  content += "\n";
  for (int i = 0; i < 5000; ++i) {
    content += "[S" + std::to_string(i) + "]\nk=" + std::to_string(i) + "\n";
  }
  // The last line has no ending, which makes the value 3 the very last byte of the content.
  content += "[Form]\nTop=3";
  EXPECT_EQ(FindProfileValue(content, "s4999", "K"), "4999");
  EXPECT_EQ(FindProfileValue(content, "Form", "Top"), "3");
  const std::string written =
      SetProfileValue(content, "Form", "Top", "4", "\n");
  // One digit replaces another, so an equal size shows that no line ending was added. The next
  // check then compares everything except that last byte.
  EXPECT_EQ(written.size(), content.size());
  EXPECT_EQ(written.substr(0, written.size() - 1),
            content.substr(0, content.size() - 1));
}

}  // namespace
}  // namespace tallyvane
