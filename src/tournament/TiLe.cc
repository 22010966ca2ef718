#include "tournament/TiLe.h"

#include <cstdio>

namespace tile {

std::string DinhDangTiLe(int tren70kg, int tong) {
  // Each step rounds to float on its own; doing it in double or as 100*a/b changes the last
  // digit for some counts (21 of 23 must read 91.3044).
  const float thuong = static_cast<float>(tren70kg) / static_cast<float>(tong);
  const float phanTram = thuong * 100.0f;
  char chu[32];
  // %g with six significant digits is the stream's default for a floating-point value.
  std::snprintf(chu, sizeof chu, "%g", static_cast<double>(phanTram));
  return chu;
}

void GhiThongKe(int tren70kg, int tong, std::ostream& ra) {
  ra << "\n================ THONG KE THEO SO CAU THU CAN NANG TREN 70 KG ================\n";
  if (tong <= 0) {
    // 0/0 would print "nan"; say plainly that there is nobody to count.
    ra << "\n==>Khong co cau thu nao trong danh sach cac doi bong\n\n";
    return;
  }
  ra << "\n==>Ti le cau thu co can nang tren 70kg trong danh sach cac doi bong la: "
     << DinhDangTiLe(tren70kg, tong) << " %\n\n";
}

std::string DemCanNang::TiLe() const { return DinhDangTiLe(tren70kg, tong); }

void DemCanNang::Ghi(std::ostream& ra) const { GhiThongKe(tren70kg, tong, ra); }

}  // namespace tile
