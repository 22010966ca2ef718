#include "records/TranDau.h"

#include <iostream>
#include <string_view>

#include "records/Bang.h"

void TranDau::NhapTranDauTuFile(std::string_view noiDung, const DongTranDau& dong) {
  GanTruong(&ngayThiDau, dong.truong.Truong(noiDung, 0));
  GanTruong(&sanThiDau, dong.truong.Truong(noiDung, 1));
  GanTruong(&tenDoiBong1, dong.truong.Truong(noiDung, 2));
  GanTruong(&tenDoiBong2, dong.truong.Truong(noiDung, 3));
  tiSoDoi1 = dong.tiSoDoi1;
  tiSoDoi2 = dong.tiSoDoi2;
}

void TranDau::ThemTranDau(KhoiBang* ra) const {
  // The score is composed whole first, so it fills one cell.
  const std::string tiSo = std::to_string(tiSoDoi1) + ":" + std::to_string(tiSoDoi2);
  const bang::Cot* cot = bang::kCotTranDau;
  using O = KhoiBang::O;
  ra->ThemHang(O{ngayThiDau, cot[1].rong}, O{sanThiDau, cot[2].rong}, O{tenDoiBong1, cot[3].rong},
               O{tenDoiBong2, cot[4].rong}, O{tiSo, cot[5].rong});
}

void TranDau::GhiTranDau(std::ostream& ra) const {
  KhoiBang dong;
  ThemTranDau(&dong);
  dong.GhiRa(ra);
}

void TranDau::XuatTranDau() const { GhiTranDau(std::cout); }

void TranDau::XuatTranDauVaoFile(std::ofstream& tep) const { GhiTranDau(tep); }
