// The check step of a load: the numbers it reads and the plan it makes. What it refuses, and at
// which line, is in nap_test.cc, through the tournament.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "records/KiemTraGiaiDau.h"

TEST(DocSo, TakesSignedDecimalAfterBlanksAndReturnsTheRest) {
  struct {
    const char* chu;
    std::int32_t so;
    const char* conLai;
  } cases[] = {
      {"72", 72, ""},
      {"72 kg", 72, " kg"},
      {"  \t-5", -5, ""},
      {"+3x", 3, "x"},
      {"2147483647", 2147483647, ""},
      {"-2147483648", INT32_MIN, ""},
      {"007", 7, ""},
      {"72.kg", 72, ".kg"},
      {"72 .5", 72, " .5"},
      {"2 . 5", 2, " . 5"},
      {"1,x", 1, ",x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chu);
    std::int32_t so = 99;
    std::string_view conLai;
    ASSERT_FALSE(KiemTraGiaiDau::DocSo(c.chu, &so, &conLai).has_value());
    EXPECT_EQ(c.so, so);
    EXPECT_EQ(c.conLai, conLai);
  }
}

TEST(DocSo, RefusesNoDigitsValuesBeyond32BitsAndDecimals) {
  using LoiSo = LoiDoc::LoiSo;
  struct {
    const char* chu;
    LoiSo loi;
  } cases[] = {
      {"", LoiSo::kKhongPhaiSo},
      {"   ", LoiSo::kKhongPhaiSo},
      {"hai", LoiSo::kKhongPhaiSo},
      {"-", LoiSo::kKhongPhaiSo},
      {"+", LoiSo::kKhongPhaiSo},
      {"- 5", LoiSo::kKhongPhaiSo},
      {"\r5", LoiSo::kKhongPhaiSo},
      {"2147483648", LoiSo::kKhongPhaiSo},
      {"-2147483649", LoiSo::kKhongPhaiSo},
      {"99999999999999999999999", LoiSo::kKhongPhaiSo},
      {"70.5", LoiSo::kThapPhan},
      {"70,5 kg", LoiSo::kThapPhan},
      {"2.0", LoiSo::kThapPhan},
      {"-0.5", LoiSo::kThapPhan},
      {" 2,5#1", LoiSo::kThapPhan},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chu);
    std::int32_t so = 99;
    std::string_view conLai;
    EXPECT_EQ(c.loi, KiemTraGiaiDau::DocSo(c.chu, &so, &conLai));
    EXPECT_EQ(99, so);
  }
}

// Every field of the plan, read back through its offsets, is the text between its '#', and the
// numbers are those of the lines; a CR before a line feed belongs to no field.
TEST(LapKeHoach, MarksEveryFieldAndReadsEveryNumber) {
  const std::string noiDung =
      "\n2\r\n"
      "Doi A#Tinh A#HLV #1\r\n"
      "1\n"
      "Ten#So#QT#NS#CC#VT# 72 kg\n"
      "Doi B##\n"
      "0\n"
      "1\n"
      "d#s#Doi A#Doi B#2 # -1\n"
      "sau tran cuoi";
  KeHoachNap keHoach;
  ASSERT_FALSE(KiemTraGiaiDau::LapKeHoach(noiDung, {100, 200, 100}, &keHoach).has_value());
  ASSERT_EQ(2u, keHoach.doiBong.size());
  ASSERT_EQ(1u, keHoach.cauThu.size());
  ASSERT_EQ(1u, keHoach.tranDau.size());

  const DongDoiBong& a = keHoach.doiBong[0];
  EXPECT_EQ("Doi A", a.truong.Truong(noiDung, 0));
  EXPECT_EQ("Tinh A", a.truong.Truong(noiDung, 1));
  EXPECT_EQ("HLV #1", a.HuanLuyenVien(noiDung));
  EXPECT_EQ(1, a.soCauThu);
  const DongDoiBong& b = keHoach.doiBong[1];
  EXPECT_EQ("Doi B", b.truong.Truong(noiDung, 0));
  EXPECT_EQ("", b.truong.Truong(noiDung, 1));
  EXPECT_EQ("", b.HuanLuyenVien(noiDung));
  EXPECT_EQ(0, b.soCauThu);

  const DongCauThu& ct = keHoach.cauThu[0];
  const char* const truong[] = {"Ten", "So", "QT", "NS", "CC", "VT"};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(truong[i], ct.truong.Truong(noiDung, i));
  EXPECT_EQ(72, ct.canNang);

  const DongTranDau& tran = keHoach.tranDau[0];
  const char* const truongTran[] = {"d", "s", "Doi A", "Doi B"};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(truongTran[i], tran.truong.Truong(noiDung, i));
  EXPECT_EQ(2, tran.tiSoDoi1);
  EXPECT_EQ(-1, tran.tiSoDoi2);
}

TEST(LapKeHoach, CountsAreBoundByTheCapacitiesGiven) {
  KeHoachNap keHoach;
  EXPECT_FALSE(KiemTraGiaiDau::LapKeHoach("1\nA#B#C\n2\n######1\n######2\n0\n", {1, 2, 0}, &keHoach)
                   .has_value());
  struct {
    const char* noiDung;
    int dong;
  } cases[] = {
      {"2\n", 1},
      {"1\nA#B#C\n3\n", 3},
      {"0\n1\n", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.noiDung);
    const auto loi = KiemTraGiaiDau::LapKeHoach(c.noiDung, {1, 2, 0}, &keHoach);
    ASSERT_TRUE(loi.has_value());
    EXPECT_EQ(c.dong, loi->dong);
  }
}
