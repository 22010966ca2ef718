#include "records/CauThu.h"

#include <iostream>

#include "records/Bang.h"

void CauThu::NhapCauThuTuFile(NguonDong& nguon) {
  std::string_view truong[6];
  std::string_view sauTruong;
  if (!nguon.DocBanGhi("cau thu", 6, truong, &sauTruong)) return;
  std::int32_t nang = 0;
  std::string_view boQua;
  if (!NguonDong::DocSo(sauTruong, &nang, &boQua)) {
    nguon.BaoLoi("can nang khong phai so nguyen hop le");
    return;
  }
  if (!nguon.DangGhi()) return;
  NguonDong::GanTruong(&hoVaTen, truong[0]);
  NguonDong::GanTruong(&soChungMinh, truong[1]);
  NguonDong::GanTruong(&quocTich, truong[2]);
  NguonDong::GanTruong(&ngaySinh, truong[3]);
  NguonDong::GanTruong(&chieuCao, truong[4]);
  NguonDong::GanTruong(&viTriThiDau, truong[5]);
  canNang = nang;
}

void CauThu::ThemThongTinCauThu(KhoiBang* ra) const {
  // The player's columns follow the team columns and the player's number.
  const bang::Cot* cot = bang::kCotDoiBong + bang::kCotCauThuDauTien + 1;
  using O = KhoiBang::O;
  ra->ThemHang(O{hoVaTen, cot[0].rong}, O{soChungMinh, cot[1].rong}, O{quocTich, cot[2].rong},
               O{ngaySinh, cot[3].rong}, O{chieuCao, cot[4].rong}, O{viTriThiDau, cot[5].rong},
               KhoiBang::OSo{canNang, cot[6].rong});
}

void CauThu::GhiThongTinCauThu(std::ostream& ra) const {
  KhoiBang dong;
  ThemThongTinCauThu(&dong);
  dong.GhiRa(ra);
}

void CauThu::XuatThongTinCauThu() const { GhiThongTinCauThu(std::cout); }

void CauThu::XuatThongTinCauThuVaoFile(std::ofstream& tep) const { GhiThongTinCauThu(tep); }

void CauThu::GhiCauThu(std::ostream& ra) const {
  ra << "Ho ten: " << hoVaTen << '\n'
     << "So chung minh: " << soChungMinh << '\n'
     << "Quoc tich: " << quocTich << '\n'
     << "Ngay sinh: " << ngaySinh << '\n'
     << "Chieu cao: " << chieuCao << '\n'
     << "Vi tri thi dau: " << viTriThiDau << '\n'
     << "Cau nang: " << canNang << " kg\n";
}

void CauThu::XuatCauThu() const { GhiCauThu(std::cout); }
