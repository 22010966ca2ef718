// The bytes the load's line scan stops at, sixteen at a time: the fast form (SSE2 on x86-64)
// and the one-byte-at-a-time form other machines use must mark exactly the same bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "records/ByteDung.h"

TEST(ByteDung, MarksHashesAndControlBytesAndNothingElse) {
  for (int b = 0; b < 256; ++b) {
    const bool dung = b <= 0x1F || b == 0x7F || b == '#';
    for (int i = 0; i < quet::kKhoi; ++i) {
      std::string khoi(quet::kKhoi, 'a');
      khoi[static_cast<std::size_t>(i)] = static_cast<char>(b);
      const std::uint32_t can = dung ? std::uint32_t{1} << i : 0;
      ASSERT_EQ(can, quet::ByteDung(khoi.data())) << "byte " << b << " at " << i;
      ASSERT_EQ(can, quet::ByteDungTungByte(khoi.data())) << "byte " << b << " at " << i;
    }
  }
  // Several in one block, with the bytes either side of each range.
  const char khoi[] = "#\x1F \x20\"\x24\t\r\n\x7E\x7F\x80\xFF\x00#a";
  const std::uint32_t can = 0b0110'0101'1100'0011;
  EXPECT_EQ(can, quet::ByteDung(khoi));
  EXPECT_EQ(can, quet::ByteDungTungByte(khoi));
}

TEST(ByteDung, BitThapNhatIsThePlaceOfTheLowestBit) {
  EXPECT_EQ(0, quet::BitThapNhat(1));
  EXPECT_EQ(3, quet::BitThapNhat(0b1011'1000));
  EXPECT_EQ(15, quet::BitThapNhat(0x8000));
  EXPECT_EQ(31, quet::BitThapNhat(0x8000'0000));
}
