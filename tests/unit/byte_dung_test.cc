// The bytes the load looks for, a block at a time: the fast form (SSE2 on x86-64) and the
// one-byte-at-a-time form other machines use must mark exactly the same bytes; and the Unicode
// controls no line read may hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "records/ByteDung.h"

TEST(DanhDau, MarksControlHighAndHashBytesAndNothingElse) {
  for (int b = 0; b < 256; ++b) {
    for (int i = 0; i < timbyte::kKhoi; ++i) {
      SCOPED_TRACE(testing::Message() << "byte " << b << " at " << i);
      std::string khoi(timbyte::kKhoi, 'a');
      khoi[static_cast<std::size_t>(i)] = static_cast<char>(b);
      const std::uint32_t bit = std::uint32_t{1} << i;
      const std::uint32_t dieuKhien = b <= 0x1F || b == 0x7F ? bit : 0;
      const std::uint32_t cao = b >= 0x80 ? bit : 0;
      const std::uint32_t phanCach = b == '#' ? bit : 0;
      for (const timbyte::DanhDau d :
           {timbyte::DanhDauKhoi(khoi.data()), timbyte::DanhDauTungByte(khoi.data())}) {
        ASSERT_EQ(dieuKhien, d.dieuKhien);
        ASSERT_EQ(cao, d.cao);
        ASSERT_EQ(phanCach, d.phanCach);
      }
    }
  }
  // Several in one block, with the bytes either side of each range, and the same sixteen bytes
  // again in the block's second half.
  const std::string muoiSau("#\x1F \x20\"\x24\t\r\n\x7E\x7F\x80\xFF\x00#a", 16);
  const std::string khoi = muoiSau + muoiSau;
  ASSERT_EQ(static_cast<std::size_t>(timbyte::kKhoi), khoi.size());
  for (const timbyte::DanhDau d :
       {timbyte::DanhDauKhoi(khoi.data()), timbyte::DanhDauTungByte(khoi.data())}) {
    EXPECT_EQ(0b0010'0101'1100'0010'0010'0101'1100'0010u, d.dieuKhien);
    EXPECT_EQ(0b0001'1000'0000'0000'0001'1000'0000'0000u, d.cao);
    EXPECT_EQ(0b0100'0000'0000'0001'0100'0000'0000'0001u, d.phanCach);
  }
}

TEST(DanhDau, BitThapNhatIsThePlaceOfTheLowestBit) {
  EXPECT_EQ(0, timbyte::BitThapNhat(1));
  EXPECT_EQ(3, timbyte::BitThapNhat(0b1011'1000));
  EXPECT_EQ(15, timbyte::BitThapNhat(0x8000));
  EXPECT_EQ(31, timbyte::BitThapNhat(0x8000'0000));
}

// The first Unicode control written in well-formed UTF-8, as its bytes, whatever else the text
// holds; a legacy byte 0x80-0x9F alone is a letter.
TEST(DieuKhienUnicode, FindsC1AndBidiControlsInEveryWellFormedSequence) {
  struct {
    const char* chu;
    const char* dieuKhien;
  } cases[] = {
      {"", ""},
      {"Doi A#Tinh A", ""},
      {"a\xC2\x80z", "\xC2\x80"},          // U+0080, the first C1 control
      {"a\xC2\x9B[2J", "\xC2\x9B"},        // U+009B, CSI
      {"a\xC2\x9F", "\xC2\x9F"},           // U+009F, the last
      {"\xC2\xA0\xC2\x9B", "\xC2\x9B"},    // U+00A0 is text
      {"x\xE2\x80\xAA", "\xE2\x80\xAA"},   // U+202A
      {"x\xE2\x80\xAEy", "\xE2\x80\xAE"},  // U+202E
      {"\xE2\x81\xA6", "\xE2\x81\xA6"},    // U+2066
      {"\xE2\x81\xA9", "\xE2\x81\xA9"},    // U+2069
      {"\xE2\x80\x8B\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA", ""},  // U+200B, 2029,
                                                                             // 202F, 2065, 206A
      {"Vi\xE1\xBB\x87t \xF0\x9F\x98\x80\xC2\x85\xE2\x80\xAB", "\xC2\x85"},  // the first of two
      // A byte that is not UTF-8 elsewhere in the text hides nothing.
      {"\xC2\x92\xFF", "\xC2\x92"},          // a byte that never starts a character
      {"\xC2\x9B\xC3", "\xC2\x9B"},          // a character cut at the end
      {"\xC2\x9B\xC0\x80", "\xC2\x9B"},      // an overlong form
      {"\xFF\xE2\x80\xAE", "\xE2\x80\xAE"},  // RLO after a stray byte
      {"C\xF9ng 70 \xC2\x9B", "\xC2\x9B"},   // CSI in a legacy line
      // Legacy bytes 0x80-0x9F on their own, and controls not well-formed, are letters.
      {"\x9B[2J", ""},       // a lone CSI byte
      {"\x80\x9B", ""},      // lone continuation bytes
      {"\xC0\x9B", ""},      // an overlong form of U+001B
      {"\xE2\x80", ""},      // three bytes cut to two
      {"\xED\xA0\x80", ""},  // a surrogate
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.chu)));
    const std::string_view dieuKhien = timbyte::DieuKhienUnicode(c.chu);
    EXPECT_EQ(c.dieuKhien, std::string(dieuKhien));
    if (!dieuKhien.empty()) {
      EXPECT_EQ(std::string(c.chu).find(c.dieuKhien),
                static_cast<std::size_t>(dieuKhien.data() - c.chu));
    }
  }
}
