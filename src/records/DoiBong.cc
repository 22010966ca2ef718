#include "records/DoiBong.h"

#include <iostream>

#include "records/Bang.h"

int DoiBong::TongCauThu() const {
  int tong = 0;
  for (int i = 0; i < soCauThu; ++i) ++tong;
  return tong;
}

int DoiBong::SoCauThuTren70kg() const {
  int dem = 0;
  for (int i = 0; i < soCauThu; ++i) {
    if (dsCauThu[i].getCanNang() > 70) ++dem;
  }
  return dem;
}

void DoiBong::NhapDoiBongTuFile(std::string_view noiDung, const DongDoiBong& dong,
                                const DongCauThu* cauThu) {
  GanTruong(&tenDoiBong, dong.truong.Truong(noiDung, 0));
  GanTruong(&diaPhuong, dong.truong.Truong(noiDung, 1));
  GanTruong(&huanLuyenVien, dong.HuanLuyenVien(noiDung));
  soCauThu = dong.soCauThu;
  for (std::int32_t i = 0; i < soCauThu; ++i) dsCauThu[i].NhapCauThuTuFile(noiDung, cauThu[i]);
}

void DoiBong::ThemDoiBong(KhoiBang* ra) const {
  const bang::Cot* cot = bang::kCotDoiBong;
  ra->ThemO(tenDoiBong, cot[1].rong);
  ra->ThemO(diaPhuong, cot[2].rong);
  ra->ThemO(huanLuyenVien, cot[3].rong);
  if (soCauThu <= 0) {
    for (std::size_t c = bang::kCotCauThuDauTien; c < std::size(bang::kCotDoiBong); ++c) {
      ra->ThemO("", cot[c].rong);
    }
    ra->KetThucDong();
    return;
  }
  const std::string& tienTo = bang::TienToCauThu();
  for (std::int32_t i = 0; i < soCauThu; ++i) {
    if (i > 0) ra->Them(tienTo);
    ra->ThemO(i + 1, cot[bang::kCotCauThuDauTien].rong);
    dsCauThu[i].ThemThongTinCauThu(ra);
  }
}

void DoiBong::GhiDoiBong(std::ostream& ra) const {
  KhoiBang khoi;
  ThemDoiBong(&khoi);
  khoi.GhiRa(ra);
}

void DoiBong::XuatDoiBong() const { GhiDoiBong(std::cout); }

void DoiBong::XuatDoiBongVaoFile(std::ofstream& tep) const { GhiDoiBong(tep); }

void DoiBong::GhiCauThuTheoTen(const std::string& ten, int& daTimThay, std::ostream& ra) const {
  for (std::int32_t i = 0; i < soCauThu; ++i) {
    if (dsCauThu[i].getHoVaTen() != ten) continue;
    if (daTimThay == 0) ra << '\n';
    ra << "=== Thong tin cau thu can tim ===\n";
    dsCauThu[i].GhiCauThu(ra);
    daTimThay = 1;
  }
}

void DoiBong::TimTheoTenCauThu(std::string ten, int& daTimThay) const {
  GhiCauThuTheoTen(ten, daTimThay, std::cout);
}
