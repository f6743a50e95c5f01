// The Windows program icon as the shell reads it: its entries, their sizes
// and colour depths, and the classic 16-colour picture first.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Entry {
  int width;
  int height;
  int bits;  // from the image itself
  bool png;
  std::uint32_t offset;
  std::uint32_t bytes;
};

class MainIcon : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream in(TALLYVANE_SOURCE_DIR "/resources/mainicon.ico",
                     std::ios::binary);
    data_.assign(std::istreambuf_iterator<char>(in), {});
    ASSERT_GE(data_.size(), 6u);
    ASSERT_EQ(U16(0), 0);
    ASSERT_EQ(U16(2), 1);  // an icon, not a cursor
    for (int i = 0; i < U16(4); ++i) {
      const std::size_t at = 6 + 16 * static_cast<std::size_t>(i);
      ASSERT_LE(at + 16, data_.size());
      Entry e{};
      e.width = data_[at] ? data_[at] : 256;
      e.height = data_[at + 1] ? data_[at + 1] : 256;
      e.bytes = U32(at + 8);
      e.offset = U32(at + 12);
      ASSERT_LE(std::uint64_t{e.offset} + e.bytes, data_.size());
      e.png = data_.compare(e.offset, 4, "\x89PNG") == 0;
      e.bits = e.png ? 32 : U16(e.offset + 14);
      entries_.push_back(e);
    }
  }

  int U16(std::size_t at) const {
    return static_cast<unsigned char>(data_[at]) |
           static_cast<unsigned char>(data_[at + 1]) << 8;
  }
  std::uint32_t U32(std::size_t at) const {
    return static_cast<std::uint32_t>(U16(at)) |
           static_cast<std::uint32_t>(U16(at + 2)) << 16;
  }

  std::string data_;
  std::vector<Entry> entries_;
};

TEST_F(MainIcon, FirstEntryIsTheClassic32PixelPictureIn16Colours) {
  ASSERT_FALSE(entries_.empty());
  const Entry& first = entries_.front();
  EXPECT_EQ(first.width, 32);
  EXPECT_EQ(first.height, 32);
  ASSERT_FALSE(first.png);
  EXPECT_EQ(first.bits, 4);
  EXPECT_EQ(U32(first.offset + 32), 16u) << "colours in the palette";
  // 40-byte header, 16 palette entries, 32 rows of 16 bytes of pixels, then
  // the mask: its corner bits say the corners are transparent.
  const std::size_t mask = first.offset + 40 + 16 * 4 + 32 * 16;
  ASSERT_EQ(first.bytes, 40 + 16 * 4 + 32 * 16 + 32 * 4u);
  EXPECT_EQ(static_cast<unsigned char>(data_[mask]) & 0x80, 0x80)
      << "bottom-left corner";
  EXPECT_EQ(static_cast<unsigned char>(data_[mask + 31 * 4]) & 0x80, 0x80)
      << "top-left corner";
}

TEST_F(MainIcon, TrueColourSizesForAModernShell) {
  std::vector<int> true_colour;
  for (const Entry& e : entries_) {
    EXPECT_EQ(e.width, e.height);
    if (e.bits == 32) true_colour.push_back(e.width);
  }
  EXPECT_EQ(true_colour, (std::vector<int>{16, 32, 48, 256}));
  EXPECT_TRUE(entries_.back().png) << "the 256-pixel picture is a PNG";
}

}  // namespace
