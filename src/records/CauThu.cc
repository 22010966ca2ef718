/*
 * Fills a player from a checked plan line, then writes the player out as table cells or labelled
 * lines. Both table methods go through ThemVaoBang, so the two outputs get the same cells.
 */
#include "records/CauThu.h"

#include <string_view>

#include "records/BangDoiBong.h"
#include "records/GanTruong.h"
#include "table/HangBang.h"

void CauThu::NhapCauThuTuFile(std::string_view noiDung, const DongCauThu& dong) {
  GanTruong(&hoVaTen, dong.truong.Truong(noiDung, 0));
  GanTruong(&soChungMinh, dong.truong.Truong(noiDung, 1));
  GanTruong(&quocTich, dong.truong.Truong(noiDung, 2));
  GanTruong(&ngaySinh, dong.truong.Truong(noiDung, 3));
  GanTruong(&chieuCao, dong.truong.Truong(noiDung, 4));
  GanTruong(&viTriThiDau, dong.truong.Truong(noiDung, 5));
  canNang = dong.canNang.giaTri;
}

void CauThu::ThemVaoBang(KhoiBang& khoi, std::int32_t soThuTu) const {
  // Starting kSoCotDoiBong columns into kBangDoiBong skips the team's columns, which the caller
  // has already written on this line. The cells must follow the table's column order, and KetThuc
  // ends the line the team began.
  HangBang(khoi, kBangDoiBong + kSoCotDoiBong)
      .ThemO(soThuTu)
      .ThemO(hoVaTen)
      .ThemO(soChungMinh)
      .ThemO(quocTich)
      .ThemO(ngaySinh)
      .ThemO(chieuCao)
      .ThemO(viTriThiDau)
      .ThemO(canNang)
      .KetThuc();
}

void CauThu::XuatThongTinCauThu(KhoiBang& khoi, std::int32_t soThuTu) const {
  ThemVaoBang(khoi, soThuTu);
}

void CauThu::XuatThongTinCauThuVaoFile(KhoiBang& khoi, std::int32_t soThuTu) const {
  ThemVaoBang(khoi, soThuTu);
}

void CauThu::XuatCauThu(std::ostream& ra) const {
  ra << "Ho ten: " << hoVaTen << '\n'
     << "So chung minh: " << soChungMinh << '\n'
     << "Quoc tich: " << quocTich << '\n'
     << "Ngay sinh: " << ngaySinh << '\n'
     << "Chieu cao: " << chieuCao << '\n'
     << "Vi tri thi dau: " << viTriThiDau << '\n'
     << "Cau nang: " << canNang << " kg\n";
}
