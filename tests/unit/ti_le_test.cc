// The share of players heavier than 70 kg and its report.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "tournament/TiLe.h"

namespace {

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

// Choice 3 and the page both count through this: strictly above 70 kg, every weight in the
// total, negative ones included.
TEST(DemCanNang, CountsOnlyWeightsStrictlyAbove70) {
  tile::DemCanNang dem;
  for (const std::int32_t canNang : {70, 71, 120, 0, -80, 69}) dem.Them(canNang);
  EXPECT_EQ(2, dem.tren70kg);
  EXPECT_EQ(6, dem.tong);
  EXPECT_EQ("33.3333", dem.TiLe());
}

TEST(GhiThongKe, ResultLineOrNobodyToCount) {
  std::ostringstream co;
  tile::GhiThongKe(7, 22, co);
  EXPECT_EQ(
      "\n================ THONG KE THEO SO CAU THU CAN NANG TREN 70 KG ================\n"
      "\n==>Ti le cau thu co can nang tren 70kg trong danh sach cac doi bong la: 31.8182 %\n\n",
      co.str());
  std::ostringstream khong;
  tile::GhiThongKe(0, 0, khong);
  EXPECT_EQ(
      "\n================ THONG KE THEO SO CAU THU CAN NANG TREN 70 KG ================\n"
      "\n==>Khong co cau thu nao trong danh sach cac doi bong\n\n",
      khong.str());
}

}  // namespace
