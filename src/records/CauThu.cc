#include "records/CauThu.h"

#include <iostream>

#include "records/Bang.h"

void CauThu::NhapCauThuTuFile(std::string_view noiDung, const DongCauThu& dong) {
  GanTruong(&hoVaTen, dong.truong.Truong(noiDung, 0));
  GanTruong(&soChungMinh, dong.truong.Truong(noiDung, 1));
  GanTruong(&quocTich, dong.truong.Truong(noiDung, 2));
  GanTruong(&ngaySinh, dong.truong.Truong(noiDung, 3));
  GanTruong(&chieuCao, dong.truong.Truong(noiDung, 4));
  GanTruong(&viTriThiDau, dong.truong.Truong(noiDung, 5));
  canNang = dong.canNang;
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
