// The block of table text and its one cell writer: padding to the display width, values wider
// than their cell, reuse and growth of the block.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "table/KhoiBang.h"
#include "text/DoRong.h"

using namespace std::string_view_literals;

namespace {

TEST(KhoiBang, ReusedBlockKeepsPaddingBlank) {
  KhoiBang khoi;
  khoi.ThemO("Nguyen Van Aaaaaa Bbbbbbb", 5);
  khoi.KetThucDong();
  EXPECT_EQ("|Nguyen Van Aaaaaa Bbbbbbb|\n", khoi.Xem());
  khoi.Xoa();
  khoi.ThemO("A", 5);
  khoi.ThemO(-5, 4);
  khoi.ThemO("", 3);
  khoi.KetThucDong();
  EXPECT_EQ("|A    |-5  |   |\n", khoi.Xem());
  // Far past the first allocation: growing keeps the new room blank too.
  khoi.Xoa();
  for (int i = 0; i < 1000; ++i) khoi.ThemO("x", 9);
  EXPECT_EQ(10000u, khoi.Xem().size());
  EXPECT_EQ("|x        |x        ", khoi.Xem().substr(9980));
}

// Lent room is written in place, and a block that outgrows it goes on whole in its own storage.
TEST(KhoiBang, LentRoomThenOwnStorage) {
  char phong[64];
  KhoiBang khoi;
  khoi.ThemNguyenVan("cu");
  khoi.MuonPhong(phong, sizeof phong);
  khoi.ThemO("An", 4);
  khoi.KetThucDong();
  EXPECT_EQ("|An  |\n", khoi.Xem());
  EXPECT_EQ(phong, khoi.Xem().data());
  std::string muon = "|An  |\n";
  for (int i = 0; i < 20; ++i) {
    khoi.ThemO(i, 3);
    muon += i < 10 ? "|" + std::to_string(i) + "  " : "|" + std::to_string(i) + " ";
  }
  EXPECT_EQ(muon, khoi.Xem());
  EXPECT_NE(phong, khoi.Xem().data());
}

TEST(KhoiBang, NumbersInPlainDecimal) {
  struct {
    std::int32_t so;
    std::size_t rong;
    std::string_view o;
  } cases[] = {
      {0, 8, "|0       "},
      {-5, 8, "|-5      "},
      {200, 3, "|200"},
      {1234, 3, "|1234"},
      {-2147483647 - 1, 12, "|-2147483648 "},
      {2147483647, 3, "|2147483647"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.so);
    KhoiBang dong;
    dong.ThemO(c.so, c.rong);
    EXPECT_EQ(c.o, dong.Xem());
  }
}

// Values of every length up to past two words, each copied whole and padded to the cell; a
// two-byte letter anywhere in them (first or last word, or where the two overlap) is one column.
TEST(KhoiBang, EveryLengthAndEveryPlaceOfALetterPadsRight) {
  constexpr std::size_t kRong = 40;
  for (std::size_t n = 0; n <= 34; ++n) {
    std::string giaTri;
    for (std::size_t i = 0; i < n; ++i) giaTri.push_back(static_cast<char>('a' + i % 26));
    SCOPED_TRACE(giaTri);
    KhoiBang khoi;
    khoi.ThemO(giaTri, kRong);
    EXPECT_EQ("|" + giaTri + std::string(kRong - n, ' '), khoi.Xem());
    for (std::size_t k = 0; k + 2 <= n; ++k) {
      std::string voiChuE = giaTri;
      voiChuE.replace(k, 2, "\xC3\xA9");  // "é": two bytes, one column
      SCOPED_TRACE(k);
      KhoiBang dong;
      dong.ThemO(voiChuE, kRong);
      EXPECT_EQ("|" + voiChuE + std::string(kRong - (n - 1), ' '), dong.Xem());
    }
  }
}

TEST(KhoiBang, PadsUtf8ToItsDisplayWidth) {
  struct {
    std::string_view giaTri;
    std::size_t rong;
    std::string_view o;
  } cases[] = {
      {"Nguy\xE1\xBB\x85n V\xC4\x83n To\xC3\xA0n"sv, 17,
       "|Nguy\xE1\xBB\x85n V\xC4\x83n To\xC3\xA0n  "sv},
      {"Nguye\xCC\x82\xCC\x83n"sv, 10, "|Nguye\xCC\x82\xCC\x83n    "sv},
      {"\xE4\xB8\xAD\xE5\x9B\xBD"sv, 5, "|\xE4\xB8\xAD\xE5\x9B\xBD "sv},
      {"Ti\xE1\xBB\x81n \xC4\x91\xE1\xBA\xA1o"sv, 10, "|Ti\xE1\xBB\x81n \xC4\x91\xE1\xBA\xA1o  "sv},
      // Not UTF-8: padded by bytes, as before.
      {"Nguy\xEAn"sv, 10, "|Nguy\xEAn    "sv},
      // Wider than the cell: written whole, no padding.
      {"Washington Brand\xC3\xA3o Dos Santos"sv, 17, "|Washington Brand\xC3\xA3o Dos Santos"sv},
      {"\xE4\xB8\xAD\xE5\x9B\xBD"sv, 3, "|\xE4\xB8\xAD\xE5\x9B\xBD"sv},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.giaTri);
    KhoiBang dong;
    dong.ThemO(c.giaTri, c.rong);
    dong.ThemO("", 2);
    EXPECT_EQ(std::string(c.o) + "|  ", dong.Xem());
  }
}

// The cell writer counts a value of ASCII bytes by its length and any other by bang::DoRong.
// Measured by bang::DoRong alone, the plain way, every cell must come out the same: values of
// every length up to past four words, with a piece of UTF-8 or of invalid bytes at every place.
TEST(KhoiBang, AsciiShortcutAgreesWithTheDisplayWidthOnEveryByte) {
  const std::string_view manh[] = {
      "",                  // ASCII only
      "\xC3\xA9",          // two bytes, one column
      "\xE4\xB8\xAD",      // a wide character: two columns
      "e\xCC\x82",         // a combining mark: no column
      "\x80",              // a lone continuation byte
      "\xFF",              // never in UTF-8
      "\xC3",              // a sequence cut short
      "\xE0\x80\x80",      // an overlong encoding
      "\xED\xA0\x80",      // a surrogate
      "\xF4\x90\x80\x80",  // past U+10FFFF
      "\x7F\x01\t",        // control bytes, still ASCII
  };
  constexpr std::size_t kRong = 20;
  for (const std::string_view m : manh) {
    for (std::size_t n = 0; n <= 40; ++n) {
      for (std::size_t k = 0; k <= n; ++k) {
        std::string giaTri;
        for (std::size_t i = 0; i < n; ++i) giaTri.push_back(static_cast<char>('A' + i % 26));
        giaTri.insert(k, m);
        SCOPED_TRACE(testing::Message() << "piece " << testing::PrintToString(std::string(m))
                                        << " at " << k << " of " << n);
        const std::size_t doRong = bang::DoRong(giaTri);
        const std::string mongDoi =
            "|" + giaTri + std::string(doRong < kRong ? kRong - doRong : 0, ' ') + "|  ";
        KhoiBang dong;
        dong.ThemO(giaTri, kRong);
        dong.ThemO("", 2);
        ASSERT_EQ(mongDoi, dong.Xem());
      }
    }
  }
}

}  // namespace
