// The points of the three clubs and their table.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tournament/TinhDiem.h"

namespace {

// Points add up over the calls: the first club gets 3 + 3 + 1 = 7, the second 1 + 1 = 2, the third
// 1 + 3 = 4.
TEST(CongDiem, WorkedExampleTotals) {
  // The braces zero the table, which matters because CongDiem adds to what is already there.
  diem::BangDiem bang{};
  diem::CongDiem("Hoang Anh Gia Lai", "Ha Noi FC", 2, 1, &bang);
  diem::CongDiem("Ha Noi FC", "Hai Phong FC", 0, 0, &bang);
  diem::CongDiem("Hai Phong FC", "Hoang Anh Gia Lai", 1, 3, &bang);
  diem::CongDiem("Ha Noi FC", "Hoang Anh Gia Lai", 2, 2, &bang);
  diem::CongDiem("Hai Phong FC", "Ha Noi FC", 2, 0, &bang);
  // A 5-0 win over a club outside the three earns nothing, so Ha Noi FC stays at 2.
  diem::CongDiem("Ha Noi FC", "Cong An Ha Noi", 5, 0, &bang);
  // The extra parentheses keep the macro from splitting its argument at the commas inside the
  // braces.
  EXPECT_EQ((diem::BangDiem{7, 2, 4}), bang);
}

// Both names must match two different clubs of the three exactly, including case and spaces. Goals
// are only compared, so -1 and -1 draw, and -5 against 0 is a win for the second side.
TEST(CongDiem, EveryOrderEarnsAlikeAndOthersEarnNothing) {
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
    // A new table for each case keeps earlier points out of the comparison.
    diem::BangDiem bang{};
    diem::CongDiem(c.doi1, c.doi2, c.ban1, c.ban2, &bang);
    EXPECT_EQ(c.diem, bang);
  }
}

// Rows keep the fixed club order and are not ranked: 4 points stand below 2.
TEST(GhiBangDiem, TableOfTheThreeClubs) {
  std::ostringstream ra;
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

}  // namespace
