// The ruled tables: their fixed lines, rows that follow a layout's column order, and the
// printer pairs of the team block and the match row.
#include "records/Bang.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "nap_thu.h"
#include "records/DoiBong.h"
#include "records/KhoiBang.h"
#include "records/TranDau.h"

namespace {

using nap_thu::DocDoi;

// The team block as both members of the pair write it; they must agree byte for byte.
std::string KhoiDoi(const DoiBong& doi, std::optional<std::int32_t> soThuTu) {
  KhoiBang manHinh;
  KhoiBang tep;
  doi.XuatDoiBong(manHinh, soThuTu);
  doi.XuatDoiBongVaoFile(tep, soThuTu);
  EXPECT_EQ(manHinh.Xem(), tep.Xem());
  return std::string(manHinh.Xem());
}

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

// A layout decides the order of the header and of every row: the same values under two
// orders of the same columns.
enum class CotThu { kTen, kSo };
constexpr bang::Cot<CotThu> kTenTruoc[] = {{CotThu::kTen, "TEN", 5}, {CotThu::kSo, "SO", 4}};
constexpr bang::Cot<CotThu> kSoTruoc[] = {{CotThu::kSo, "SO", 4}, {CotThu::kTen, "TEN", 5}};

template <const auto& kCot>
std::string BangThu() {
  const bang::BoCuc boCuc(kCot);
  KhoiBang khoi;
  bang::ThemDauBang(khoi, "== THU ==\n", boCuc);
  bang::ThemHang<kCot>(khoi, [](auto cot) {
    if constexpr (decltype(cot)::value == CotThu::kTen) {
      return std::string_view("Ha");
    } else {
      return std::int32_t{-7};
    }
  });
  bang::ThemCacO<kCot, 1>(khoi, [](auto cot) {
    if constexpr (decltype(cot)::value == CotThu::kTen) {
      return std::string_view("");
    } else {
      return std::int32_t{12345};
    }
  });
  khoi.Them(boCuc.Vach());
  return std::string(khoi.Xem());
}

TEST(Bang, RowsFollowTheOrderOfTheLayout) {
  EXPECT_EQ(
      "== THU ==\n"
      "+-----+----+\n"
      "|TEN  |SO  |\n"
      "+-----+----+\n"
      "|Ha   |-7  |\n"
      "|12345+-----+----+\n",
      BangThu<kTenTruoc>());
  EXPECT_EQ(
      "== THU ==\n"
      "+----+-----+\n"
      "|SO  |TEN  |\n"
      "+----+-----+\n"
      "|-7  |Ha   |\n"
      "|     +----+-----+\n",
      BangThu<kSoTruoc>());
}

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

TEST(DoiBong, TeamWithoutPlayersGetsOneCompleteRow) {
  auto doi = DocDoi("Ha Noi FC#Ha Noi#Le Duc Tuan\n0\n");
  const std::string hang = KhoiDoi(*doi, 2);
  EXPECT_EQ(
      "|2  |Ha Noi FC        |Ha Noi    |Le Duc Tuan    |   |                 |             |"
      "         |          |         |          |        |\n",
      hang);
  EXPECT_EQ(DoiBong::BoCucBang().Vach().size(), hang.size());
}

TEST(TranDau, ScoreIsOneCell) {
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
    KhoiBang manHinh;
    KhoiBang tep;
    tran->XuatTranDau(manHinh, c.soThuTu);
    tran->XuatTranDauVaoFile(tep, c.soThuTu);
    EXPECT_EQ(c.hang, manHinh.Xem());
    EXPECT_EQ(manHinh.Xem(), tep.Xem());
  }
}

}  // namespace
