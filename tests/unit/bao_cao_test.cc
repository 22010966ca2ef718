// The pure parts of the reports: the points of the three clubs and the weight share.
#include <gtest/gtest.h>

#include <sstream>

#include "tournament/TiLe.h"
#include "tournament/TinhDiem.h"

namespace {

TEST(CongDiem, WorkedExampleTotals) {
  // CongDiem adds to what is already there, so the points must start at zero.
  diem::BangDiem bang{};
  diem::CongDiem("Hoang Anh Gia Lai", "Ha Noi FC", 2, 1, &bang);
  diem::CongDiem("Ha Noi FC", "Hai Phong FC", 0, 0, &bang);
  diem::CongDiem("Hai Phong FC", "Hoang Anh Gia Lai", 1, 3, &bang);
  diem::CongDiem("Ha Noi FC", "Hoang Anh Gia Lai", 2, 2, &bang);
  diem::CongDiem("Hai Phong FC", "Ha Noi FC", 2, 0, &bang);
  // The winner earns nothing here, because the opponent is not one of the three clubs.
  diem::CongDiem("Ha Noi FC", "Cong An Ha Noi", 5, 0, &bang);
  // The first club has two wins and a draw, 3 + 3 + 1 = 7; the second two draws, 2; the third a
  // draw and a win, 4. The extra parentheses keep the macro from splitting the braces at their
  // commas.
  EXPECT_EQ((diem::BangDiem{7, 2, 4}), bang);
}

TEST(CongDiem, EveryOrderEarnsAlikeAndOthersEarnNothing) {
  // Goals are only compared, so negative counts work too: -5 against 0 is a win for the second
  // team. Names have to match byte for byte, and a club playing itself earns nothing.
  struct {
    const char* doi1;
    const char* doi2;
    int ban1, ban2;
    diem::BangDiem diem;
  } cases[] = {
      {"Hoang Anh Gia Lai", "Ha Noi FC", 1, 0, {3, 0, 0}},
      {"Hoang Anh Gia Lai", "Hai Phong FC", 1, 1, {1, 0, 1}},
      {"Ha Noi FC", "Hai Phong FC", 0, 4, {0, 0, 3}},
      {"Ha Noi FC", "Hoang Anh Gia Lai", 2, 1, {0, 3, 0}},
      {"Hai Phong FC", "Ha Noi FC", -1, -1, {0, 1, 1}},
      {"Hai Phong FC", "Hoang Anh Gia Lai", -5, 0, {3, 0, 0}},
      {"Ha Noi FC", "Ha Noi FC", 3, 0, {0, 0, 0}},
      {"Ha Noi FC", "Hanoi FC", 3, 0, {0, 0, 0}},
      {"ha noi fc", "Hai Phong FC", 3, 0, {0, 0, 0}},
      {"Ha Noi FC ", "Hai Phong FC", 3, 0, {0, 0, 0}},
      {"Ha Noi FC", " Hai Phong FC", 3, 0, {0, 0, 0}},
      {"Doi A", "Doi B", 3, 0, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.doi1) + " - " + c.doi2);
    // A fresh table for each case, or the points of earlier cases would add up.
    diem::BangDiem bang{};
    diem::CongDiem(c.doi1, c.doi2, c.ban1, c.ban2, &bang);
    EXPECT_EQ(c.diem, bang);
  }
}

TEST(GhiBangDiem, TableOfTheThreeClubs) {
  std::ostringstream ra;
  // Rows keep the fixed order of the clubs and are not sorted by points: 4 stands below 2.
  diem::GhiBangDiem({7, 2, 4}, ra);
  EXPECT_EQ(
      "\n"
      "======= THONG TIN DIEM CAC DOI BONG =======\n"
      "+-----+-------------------------+----------+\n"
      "| STT |     TEN DOI BONG        |  Diem    |\n"
      "+-----+-------------------------+----------+\n"
      "|  1  |Hoang Anh Gia Lai        |7         |\n"
      "+-----+-------------------------+----------+\n"
      "|  2  |Ha Noi FC                |2         |\n"
      "+-----+-------------------------+----------+\n"
      "|  3  |Hai Phong FC             |4         |\n"
      "+-----+-------------------------+----------+\n",
      ra.str());
}

// Exact arithmetic would give 91.3043 for 21 of 23 and 25.8065 for 8 of 31. The expected last
// digits come from dividing in float before multiplying by 100, so changing the type or the order
// of the steps changes the printed text. Zeros at the end are dropped, as in 32.5 and 100.
TEST(DinhDangTiLe, SinglePrecisionDivisionFirst) {
  struct {
    int tren70, tong;
    const char* tiLe;
  } cases[] = {
      {7, 22, "31.8182"}, {21, 23, "91.3044"}, {8, 31, "25.8064"},   {13, 40, "32.5"},
      {0, 22, "0"},       {22, 22, "100"},     {67, 142, "47.1831"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.tren70) + "/" + std::to_string(c.tong));
    EXPECT_EQ(c.tiLe, tile::DinhDangTiLe(c.tren70, c.tong));
  }
}

TEST(GhiThongKe, ResultLineOrNobodyToCount) {
  std::ostringstream co;
  tile::GhiThongKe(7, 22, co);
  EXPECT_EQ(
      "\n================ THONG KE THEO SO CAU THU CAN NANG TREN 70 KG ================\n"
      "\n==>Ti le cau thu co can nang tren 70kg trong danh sach cac doi bong la: 31.8182 %\n\n",
      co.str());
  std::ostringstream khong;
  // With nobody to count the share would be 0 / 0, so a sentence takes the place of the number.
  tile::GhiThongKe(0, 0, khong);
  EXPECT_EQ(
      "\n================ THONG KE THEO SO CAU THU CAN NANG TREN 70 KG ================\n"
      "\n==>Khong co cau thu nao trong danh sach cac doi bong\n\n",
      khong.str());
}

}  // namespace
