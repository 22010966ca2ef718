// One player of a team's squad: six text fields and a weight in whole kilograms.
#ifndef GIAIDAU_RECORDS_CAUTHU_H_
#define GIAIDAU_RECORDS_CAUTHU_H_

#include <cstdint>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>

#include "records/KeHoachNap.h"
#include "records/KhoiBang.h"

class CauThu {
 public:
  std::string getHoVaTen() const { return hoVaTen; }
  std::int32_t getCanNang() const { return canNang; }

  // Stores the player line `dong` of the checked text `noiDung`.
  void NhapCauThuTuFile(std::string_view noiDung, const DongCauThu& dong);

  // The player row of the team table: seven cells and the row ending, no number cell.
  void ThemThongTinCauThu(KhoiBang* ra) const;
  void GhiThongTinCauThu(std::ostream& ra) const;
  void XuatThongTinCauThu() const;
  void XuatThongTinCauThuVaoFile(std::ofstream& tep) const;

  // The seven labelled lines shown by the player search.
  void GhiCauThu(std::ostream& ra) const;
  void XuatCauThu() const;

 private:
  std::string hoVaTen;
  std::string soChungMinh;
  std::string quocTich;
  std::string ngaySinh;
  std::string chieuCao;
  std::string viTriThiDau;
  std::int32_t canNang = 0;
};

#endif  // GIAIDAU_RECORDS_CAUTHU_H_
