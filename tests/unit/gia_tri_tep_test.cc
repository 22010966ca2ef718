// The checked file as a value: what it answers of its teams, players and matches, and the spans
// of its lines an edit needs, on a text with a byte order mark, CR LF line ends, a blank line
// and no line end at its end.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "records/TepGiaiDau.h"

namespace {

constexpr SucChua kSucChua{100, 200, 100};

// Lines: 1 team count, 2 team, 3 blank, 4 squad count, 5 player, 6 match count, 7 match.
const std::string kTep =
    "\xEF\xBB\xBF"
    "1\r\n"
    "A#B#C\r\n"
    "\r\n"
    "1\r\n"
    "P#01#VN#d#h#v#72\r\n"
    "1\r\n"
    "d#s#A#X#2#1";

TEST(TepGiaiDau, AnswersRecordsAndTheirLines) {
  const auto kiemTra = TepGiaiDau::KiemTra(kTep, kSucChua);
  const TepGiaiDau* tep = std::get_if<TepGiaiDau>(&kiemTra);
  ASSERT_NE(nullptr, tep);
  EXPECT_EQ(1u, tep->DongSoDoiBong());
  EXPECT_EQ(6u, tep->DongSoTranDau());
  const TepGiaiDau::Doi doi = tep->DoiThu(0);
  EXPECT_EQ("A", doi.ten);
  EXPECT_EQ("B", doi.diaPhuong);
  EXPECT_EQ("C", doi.huanLuyenVien);
  EXPECT_EQ(2u, doi.dong);
  EXPECT_EQ(4u, doi.dongSoCauThu);
  const TepGiaiDau::CauThu cauThu = tep->CauThuCua(0, 0);
  EXPECT_EQ("01", cauThu.soChungMinh);
  EXPECT_EQ("v", cauThu.viTri);
  EXPECT_EQ(72, cauThu.canNang);
  EXPECT_EQ("72", cauThu.chuCanNang);
  EXPECT_EQ(5u, cauThu.dong);
  const TepGiaiDau::Tran tran = tep->TranThu(0);
  EXPECT_EQ("X", tran.doi2);
  EXPECT_EQ(2, tran.ban1);
  EXPECT_EQ("1", tran.chuBan2);
  EXPECT_EQ(7u, tran.dong);
  EXPECT_EQ(kTep.size(), tep->ViTriDocXong());
}

TEST(TepGiaiDau, LineSpansAndLineEnds) {
  const auto kiemTra = TepGiaiDau::KiemTra(kTep, kSucChua);
  const TepGiaiDau* tep = std::get_if<TepGiaiDau>(&kiemTra);
  ASSERT_NE(nullptr, tep);
  EXPECT_TRUE(tep->CoBom());
  EXPECT_EQ(TepGiaiDau::XuongDong::kCRLF, tep->KieuXuongDong());
  EXPECT_FALSE(tep->CoXuongDongCuoi());
  struct {
    std::uint32_t dong;
    std::size_t tu, het, sau;
  } cases[] = {{1, 3, 4, 6}, {2, 6, 11, 13}, {3, 13, 13, 15}, {5, 18, 34, 36}, {7, 39, 50, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dong);
    const auto khoang = tep->KhoangCuaDong(c.dong);
    ASSERT_TRUE(khoang.has_value());
    EXPECT_EQ(c.tu, khoang->tu);
    EXPECT_EQ(c.het, khoang->het);
    EXPECT_EQ(c.sau, khoang->sau);
  }
  EXPECT_FALSE(tep->KhoangCuaDong(8).has_value());
  EXPECT_FALSE(tep->KhoangCuaDong(0).has_value());

  // After a last line end there is no line.
  const auto coCuoi = TepGiaiDau::KiemTra("0\n0\n", kSucChua);
  const TepGiaiDau* lf = std::get_if<TepGiaiDau>(&coCuoi);
  ASSERT_NE(nullptr, lf);
  EXPECT_FALSE(lf->CoBom());
  EXPECT_EQ(TepGiaiDau::XuongDong::kLF, lf->KieuXuongDong());
  EXPECT_TRUE(lf->CoXuongDongCuoi());
  EXPECT_EQ(2u, lf->KhoangCuaDong(2)->tu);
  EXPECT_FALSE(lf->KhoangCuaDong(3).has_value());
}

TEST(TepGiaiDau, ARefusedTextGivesItsProblem) {
  const auto kiemTra = TepGiaiDau::KiemTra("1\nA#B#C\n", kSucChua);
  const LoiDoc* loi = std::get_if<LoiDoc>(&kiemTra);
  ASSERT_NE(nullptr, loi);
  EXPECT_EQ(3, loi->dong);
}

}  // namespace
