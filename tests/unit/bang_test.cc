// The ruled tables: their fixed lines, rows that take their widths from a layout, and the
// printer pairs of the team block and the match row.
#include "table/Bang.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "nap_thu.h"
#include "records/DoiBong.h"
#include "records/TranDau.h"
#include "table/HangBang.h"
#include "table/KhoiBang.h"

namespace {

using nap_thu::DocDoi;

// The team block as both members of the pair write it; they must agree byte for byte.
std::string KhoiDoi(const DoiBong& doi, std::optional<std::int32_t> soThuTu) {
  KhoiBang manHinh;
  KhoiBang tep;
  KhoiBang bang;
  doi.XuatDoiBong(manHinh, soThuTu);
  doi.XuatDoiBongVaoFile(tep, soThuTu);
  // ThemVaoBang is a third way to the same block. It is compared with the first as well, so the
  // text returned below speaks for all three.
  doi.ThemVaoBang(bang, soThuTu);
  EXPECT_EQ(manHinh.Xem(), tep.Xem());
  EXPECT_EQ(manHinh.Xem(), bang.Xem());
  // The text is handed back as a string of its own because manHinh ends with this call.
  return std::string(manHinh.Xem());
}

// The rule and the heading both end in a newline and include the number column. Each run of dashes
// is as long as its column is wide, so a changed width must show in both lines.
TEST(Bang, FixedLinesOfTheTeamAndMatchTables) {
  EXPECT_EQ(
      "+---+-----------------+----------+---------------+---+-----------------+-------------+"
      "---------+----------+---------+----------+--------+\n",
      DoiBong::BoCucBang().Vach());
  EXPECT_EQ(
      "|STT|TEN DOI BONG     |DIA PHUONG|HUAN LUYEN VIEN|STT|HO VA TEN        |SO CHUNG MINH|"
      "QUOC TICH|NGAY SINH |CHIEU CAO|VI TRI DAU|CAN NANG|\n",
      DoiBong::BoCucBang().TieuDe());
  EXPECT_EQ("+---+------------+------------+-------------------+-------------------+-----------+\n",
            TranDau::BoCucBang().Vach());
  EXPECT_EQ("|STT|NGAY THI DAU|SAN THI DAU |TEN DOI BONG 1     |TEN DOI BONG 2     |TI SO 2 DOI|\n",
            TranDau::BoCucBang().TieuDe());
}

// A row takes its cells' widths from the layout, column by column, and may begin at any of
// its columns; a value wider than its column is written whole.
TEST(Bang, RowCellsTakeTheWidthsOfTheLayoutInOrder) {
  // The last heading is 7 letters over a column of 2. It is written whole, so the heading line
  // comes out longer than the rules around it.
  constexpr bang::Cot kCot[] = {{"TEN", 5}, {"SO", 4}, {"GHI CHU", 2}};
  const bang::BoCuc boCuc(kCot, 3);
  KhoiBang khoi;
  // Adds three lines at once: the rule, the headings and the rule again.
  boCuc.ThemDinhBang(khoi);
  // Each ThemO takes the next column's width, here 5, 4 and 2, so the order of the calls decides
  // the padding. KetThuc writes the closing bar and the newline.
  HangBang(khoi, kCot).ThemO("Ha").ThemO(-7).ThemO("").KetThuc();
  // Starting at the second column leaves the widths 4 and 2 for the two cells: 12345 overruns its
  // 4 and is kept whole, while "x" is padded to 2.
  HangBang(khoi, kCot + 1).ThemO(12345).ThemO("x").KetThuc();
  // The rule brings its own bars and newline, so it goes in as it stands and not as a cell.
  khoi.ThemNguyenVan(boCuc.Vach());
  EXPECT_EQ(
      "+-----+----+--+\n"
      "|TEN  |SO  |GHI CHU|\n"
      "+-----+----+--+\n"
      "|Ha   |-7  |  |\n"
      "|12345|x |\n"
      "+-----+----+--+\n",
      khoi.Xem());
}

// The team's number stands in the first row only; the second row leaves that cell blank with the
// other team cells. The players have a count of their own, from 1 within the team.
TEST(DoiBong, BlockOfTwoPlayersUnderItsNumber) {
  auto doi = DocDoi(
      "Doi A#Tinh A#HLV A\n2\n"
      "Cau thu A1#ID-A1#Viet Nam#12/05/99#1m75#Tien dao#70\n"
      "Cau thu A2#ID-A2#Viet Nam#03/11/98#1m80#Thu mon#75\n");
  EXPECT_EQ(
      "|1  |Doi A            |Tinh A    |HLV A          |1  |Cau thu A1       |ID-A1        |"
      "Viet Nam |12/05/99  |1m75     |Tien dao  |70      |\n"
      "|   |                 |          |               |2  |Cau thu A2       |ID-A2        |"
      "Viet Nam |03/11/98  |1m80     |Thu mon   |75      |\n",
      KhoiDoi(*doi, 1));
  // A search result has no number: its cell stays blank.
  EXPECT_EQ(
      "|   |Doi A            |Tinh A    |HLV A          |1  |Cau thu A1       |ID-A1        |"
      "Viet Nam |12/05/99  |1m75     |Tien dao  |70      |\n"
      "|   |                 |          |               |2  |Cau thu A2       |ID-A2        |"
      "Viet Nam |03/11/98  |1m80     |Thu mon   |75      |\n",
      KhoiDoi(*doi, std::nullopt));
}

// The number 100 just fills its 3 columns. Cells are padded one by one, so the long names shift
// the first row only and the second is back at the usual widths.
TEST(DoiBong, LongValuesAndOddWeightsAreWrittenWhole) {
  auto doi = DocDoi(
      "Becamex Binh Duong#Binh Duong#Nguyen Cong Manh\n2\n"
      "Nguyen Van Aaaaaa Bb#1#VN#d#h#v#0\n"
      "######-5\n");
  EXPECT_EQ(
      "|100|Becamex Binh Duong|Binh Duong|Nguyen Cong Manh|1  |Nguyen Van Aaaaaa Bb|1            |"
      "VN       |d         |h        |v         |0       |\n"
      "|   |                 |          |               |2  |                 |             |"
      "         |          |         |          |-5      |\n",
      KhoiDoi(*doi, 100));
}

// With no players there is still one row, whose player cells, the player's number included, are
// blank. Without it the team would be missing from the table.
TEST(DoiBong, TeamWithoutPlayersGetsOneCompleteRow) {
  auto doi = DocDoi("Ha Noi FC#Ha Noi#Le Duc Tuan\n0\n");
  const std::string hang = KhoiDoi(*doi, 2);
  EXPECT_EQ(
      "|2  |Ha Noi FC        |Ha Noi    |Le Duc Tuan    |   |                 |             |"
      "         |          |         |          |        |\n",
      hang);
  // Equal lengths show that no cell is missing or overfull; this works because the values are
  // ASCII and fit their columns.
  EXPECT_EQ(DoiBong::BoCucBang().Vach().size(), hang.size());
}

TEST(TranDau, ScoreIsOneCell) {
  // The numbers 1, 12 and 100 try the number cell with two blanks, one and none. The last score is
  // wider than its cell and moves the closing bar.
  struct {
    const char* dong;
    std::int32_t soThuTu;
    const char* hang;
  } cases[] = {
      {"10/03/21#San A#Doi A#Doi B#2#1", 1,
       "|1  |10/03/21    |San A       |Doi A              |Doi B              |2:1        |\n"},
      {"d#s#A#B#10#12", 100,
       "|100|d           |s           |A                  |B                  |10:12      |\n"},
      {"d#s#A#B#-1#0", 7,
       "|7  |d           |s           |A                  |B                  |-1:0       |\n"},
      {"d#s#A#B#-2147483648#2147483647", 12,
       "|12 |d           |s           |A                  |B                  "
       "|-2147483648:2147483647|\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dong);
    const auto tran = nap_thu::DocTran(c.dong);
    // Each printer gets a block of its own. The screen text is checked against the expected row
    // first and the file text against the screen's, so a failure tells which of the two went
    // wrong.
    KhoiBang manHinh;
    KhoiBang tep;
    tran->XuatTranDau(manHinh, c.soThuTu);
    tran->XuatTranDauVaoFile(tep, c.soThuTu);
    EXPECT_EQ(c.hang, manHinh.Xem());
    EXPECT_EQ(manHinh.Xem(), tep.Xem());
  }
}

}  // namespace
