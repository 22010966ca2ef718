// The records' queries and row printers, fed through the two steps of a load.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "records/Bang.h"
#include "records/DoiBong.h"
#include "records/KiemTraGiaiDau.h"
#include "records/TranDau.h"

namespace {

// LapKeHoach takes these limits in both the team tests and the match test. The inputs here stay
// far below the two 100s: one team with at most three players, or one match.
constexpr SucChua kSucChua{100, DoiBong::kSoCauThuToiDa, 100};

// `doi` (a team line, its squad count and its players) as the one team of a checked file.
std::unique_ptr<DoiBong> DocDoi(const std::string& doi) {
  // The text is a team count of 1, the team itself, then a match count of 0. `doi` has to end in a
  // newline, or the closing 0 would join the last player's weight and turn 70 into 700.
  const std::string noiDung = "1\n" + doi + "0\n";
  KeHoachNap keHoach;
  // An empty result means the text was accepted and the plan filled. EXPECT is used because
  // gtest's ASSERT macros return without a value, which a function returning a pointer cannot do.
  EXPECT_FALSE(KiemTraGiaiDau::LapKeHoach(noiDung, kSucChua, &keHoach).has_value());
  auto ket = std::make_unique<DoiBong>();
  // A failed EXPECT does not stop the function, so this keeps doiBong[0] from being read out of an
  // empty plan. The caller then gets a team as NewTeamCountsNobody describes it.
  if (keHoach.doiBong.size() == 1) {
    // The plan describes this exact text, so the second step must be given the same noiDung. Both
    // are locals while the tests go on using the team, so nothing in it may refer back to them.
    ket->NhapDoiBongTuFile(noiDung, keHoach.doiBong[0], keHoach.cauThu.data());
  }
  return ket;
}

std::string Ghi(const DoiBong& doi) {
  std::ostringstream ra;
  doi.GhiDoiBong(ra);
  return ra.str();
}

TEST(DoiBong, NewTeamCountsNobody) {
  DoiBong doi;
  EXPECT_EQ(0, doi.TongCauThu());
  EXPECT_EQ(0, doi.SoCauThuTren70kg());
  EXPECT_EQ("", doi.getTenDoiBong());
}

// A weight of exactly 70 is the edge: 70 stays out while 71 and 120 count, giving 2 of 3. A
// comparison with >= would give 3.
TEST(DoiBong, CountsOnlyPlayersStrictlyAbove70kg) {
  auto doi = DocDoi(
      "A#B#C\n3\n"
      "P1#1#VN#d#h#v#70\n"
      "P2#2#VN#d#h#v#71\n"
      "P3#3#VN#d#h#v#120\n");
  EXPECT_EQ(3, doi->TongCauThu());
  EXPECT_EQ(2, doi->SoCauThuTren70kg());
}

// GhiDoiBong starts at the team's name and leaves the number cell of the first row to the caller.
// The second row is complete: it opens with a blank number cell and blank team cells, and only the
// player's own number goes on counting.
TEST(DoiBong, BlockOfTwoPlayersContinuesTheCallersLine) {
  auto doi = DocDoi(
      "Doi A#Tinh A#HLV A\n2\n"
      "Cau thu A1#ID-A1#Viet Nam#12/05/99#1m75#Tien dao#70\n"
      "Cau thu A2#ID-A2#Viet Nam#03/11/98#1m80#Thu mon#75\n");
  EXPECT_EQ(
      "|Doi A            |Tinh A    |HLV A          |1  |Cau thu A1       |ID-A1        |"
      "Viet Nam |12/05/99  |1m75     |Tien dao  |70      |\n"
      "|   |                 |          |               |2  |Cau thu A2       |ID-A2        |"
      "Viet Nam |03/11/98  |1m80     |Thu mon   |75      |\n",
      Ghi(*doi));
}

// A value wider than its column is neither cut nor padded, so it pushes the rest of its row to the
// right: the team name has 18 letters for 17 columns, the first player's name 20 for 17. The last
// player line is six empty fields and a weight of -5, which must still load and print.
TEST(DoiBong, LongValuesAndOddWeightsAreWrittenWhole) {
  auto doi = DocDoi(
      "Becamex Binh Duong#Binh Duong#Nguyen Cong Manh\n2\n"
      "Nguyen Van Aaaaaa Bb#1#VN#d#h#v#0\n"
      "######-5\n");
  EXPECT_EQ(
      "|Becamex Binh Duong|Binh Duong|Nguyen Cong Manh|1  |Nguyen Van Aaaaaa Bb|1            |"
      "VN       |d         |h        |v         |0       |\n"
      "|   |                 |          |               |2  |                 |             |"
      "         |          |         |          |-5      |\n",
      Ghi(*doi));
}

TEST(DoiBong, TeamWithoutPlayersGetsOneCompleteRow) {
  auto doi = DocDoi("Ha Noi FC#Ha Noi#Le Duc Tuan\n0\n");
  // This plays the caller's part: the number 2 in a cell of width 3 gives "|2  ", and the team's
  // block continues the same line.
  KhoiBang so;
  so.ThemO(2, 3);
  const std::string hang = std::string(so.Xem()) + Ghi(*doi);
  EXPECT_EQ(
      "|2  |Ha Noi FC        |Ha Noi    |Le Duc Tuan    |   |                 |             |"
      "         |          |         |          |        |\n",
      hang);
  // Each value here is ASCII and fits its column, so bytes equal columns and one full row, newline
  // included, is as long as the rule.
  EXPECT_EQ(bang::VachDoiBong().size(), hang.size());
}

TEST(TranDau, ScoreIsOneCell) {
  // `dong` is the match line as a file has it, `hang` the row without a number cell. Both goal
  // counts share one cell of 11 columns, so the two extreme 32-bit values, 22 characters with the
  // colon, run past it whole.
  struct {
    const char* dong;
    const char* hang;
  } cases[] = {
      {"10/03/21#San A#Doi A#Doi B#2#1",
       "|10/03/21    |San A       |Doi A              |Doi B              |2:1        |\n"},
      {"d#s#A#B#10#12",
       "|d           |s           |A                  |B                  |10:12      |\n"},
      {"d#s#A#B#-1#0",
       "|d           |s           |A                  |B                  |-1:0       |\n"},
      {"d#s#A#B#-2147483648#2147483647",
       "|d           |s           |A                  |B                  "
       "|-2147483648:2147483647|\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dong);
    // No team and one match. The match line ends with the text instead of a newline, which the
    // check must accept as well.
    const std::string noiDung = std::string("0\n1\n") + c.dong;
    KeHoachNap keHoach;
    // ASSERT leaves the test here, since tranDau[0] below may only be read once the plan is known
    // to hold a match.
    ASSERT_FALSE(KiemTraGiaiDau::LapKeHoach(noiDung, kSucChua, &keHoach).has_value());
    ASSERT_EQ(1u, keHoach.tranDau.size());
    TranDau tran;
    tran.NhapTranDauTuFile(noiDung, keHoach.tranDau[0]);
    std::ostringstream ra;
    tran.GhiTranDau(ra);
    EXPECT_EQ(c.hang, ra.str());
  }
}

TEST(Bang, FixedLinesOfBothTables) {
  EXPECT_EQ(
      "+---+-----------------+----------+---------------+---+-----------------+-------------+"
      "---------+----------+---------+----------+--------+\n",
      bang::VachDoiBong());
  EXPECT_EQ(
      "|STT|TEN DOI BONG     |DIA PHUONG|HUAN LUYEN VIEN|STT|HO VA TEN        |SO CHUNG MINH|"
      "QUOC TICH|NGAY SINH |CHIEU CAO|VI TRI DAU|CAN NANG|\n",
      bang::TieuDeDoiBong());
  EXPECT_EQ("+---+------------+------------+-------------------+-------------------+-----------+\n",
            bang::VachTranDau());
  EXPECT_EQ("|STT|NGAY THI DAU|SAN THI DAU |TEN DOI BONG 1     |TEN DOI BONG 2     |TI SO 2 DOI|\n",
            bang::TieuDeTranDau());
}

TEST(KhoiBang, ReusedBlockKeepsPaddingBlank) {
  KhoiBang khoi;
  // 25 letters go into a cell of 5, so the block holds text well beyond where the shorter cells of
  // the next row will end.
  khoi.ThemO("Nguyen Van Aaaaaa Bbbbbbb", 5);
  khoi.KetThucDong();
  EXPECT_EQ("|Nguyen Van Aaaaaa Bbbbbbb|\n", khoi.Xem());
  // After Xoa the same block is filled again. Padding that was merely skipped over, not blanked,
  // would show letters of the long name behind "A".
  khoi.Xoa();
  khoi.ThemO("A", 5);
  khoi.ThemO(-5, 4);
  khoi.ThemO("", 3);
  khoi.KetThucDong();
  EXPECT_EQ("|A    |-5  |   |\n", khoi.Xem());
  // Far past the first allocation: growing keeps the new room blank too.
  khoi.Xoa();
  // Each cell is a bar and 9 columns, so 1000 of them make 10000 bytes, and the last 20 bytes are
  // the last two cells.
  for (int i = 0; i < 1000; ++i) khoi.ThemO("x", 9);
  EXPECT_EQ(10000u, khoi.Xem().size());
  EXPECT_EQ("|x        |x        ", khoi.Xem().substr(9980));
}

// Values of every length up to past two words, each copied whole and padded to the cell; a
// two-byte letter anywhere in them (first or last word, or where the two overlap) is one column.
TEST(KhoiBang, EveryLengthAndEveryPlaceOfALetterPadsRight) {
  // Wider than the longest value, 34, so each value is followed by at least 6 blanks and wrong
  // padding shows.
  constexpr std::size_t kRong = 40;
  for (std::size_t n = 0; n <= 34; ++n) {
    std::string giaTri;
    // Neighbouring letters differ, so a byte copied to the wrong place changes the text.
    for (std::size_t i = 0; i < n; ++i) giaTri.push_back(static_cast<char>('a' + i % 26));
    SCOPED_TRACE(giaTri);
    KhoiBang khoi;
    khoi.ThemO(giaTri, kRong);
    EXPECT_EQ("|" + giaTri + std::string(kRong - n, ' '), khoi.Xem());
    // Written as k + 2 <= n because n - 2 would wrap around for the unsigned lengths 0 and 1.
    for (std::size_t k = 0; k + 2 <= n; ++k) {
      std::string coDau = giaTri;
      coDau.replace(k, 2, "\xC3\xA9");  // "é": two bytes, one column
      SCOPED_TRACE(k);
      KhoiBang dong;
      dong.ThemO(coDau, kRong);
      // Two letters gave way to one two-byte letter: still n bytes but n - 1 columns, so one more
      // blank is due. For n = 5 that is 36 blanks instead of 35.
      EXPECT_EQ("|" + coDau + std::string(kRong - (n - 1), ' '), dong.Xem());
    }
  }
}

}  // namespace
