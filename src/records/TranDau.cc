#include "records/TranDau.h"

#include <iostream>
#include <string_view>

#include "records/Bang.h"

void TranDau::NhapTranDauTuFile(NguonDong& nguon) {
  std::string_view truong[4];
  std::string_view conLai;
  if (!nguon.DocBanGhi("tran dau", 4, truong, &conLai)) return;
  std::int32_t ban1 = 0;
  std::int32_t ban2 = 0;
  if (!NguonDong::DocSo(conLai, &ban1, &conLai)) {
    nguon.BaoLoi("ti so doi 1 khong phai so nguyen hop le");
    return;
  }
  // Whatever stands between the first goal count and the next '#' is ignored.
  const std::size_t thang = conLai.find('#');
  if (thang == std::string_view::npos) {
    nguon.BaoLoi("thieu dau # giua hai ti so");
    return;
  }
  if (!NguonDong::DocSo(conLai.substr(thang + 1), &ban2, &conLai)) {
    nguon.BaoLoi("ti so doi 2 khong phai so nguyen hop le");
    return;
  }
  if (!nguon.DangGhi()) return;
  NguonDong::GanTruong(&ngayThiDau, truong[0]);
  NguonDong::GanTruong(&sanThiDau, truong[1]);
  NguonDong::GanTruong(&tenDoiBong1, truong[2]);
  NguonDong::GanTruong(&tenDoiBong2, truong[3]);
  tiSoDoi1 = ban1;
  tiSoDoi2 = ban2;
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
