// One player of a team's squad: six text fields and a weight in whole kilograms.
#ifndef GIAIDAU_RECORDS_CAUTHU_H_
#define GIAIDAU_RECORDS_CAUTHU_H_

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "records/KeHoachNap.h"
#include "table/KhoiBang.h"
#include "text/SoSanhTen.h"

class CauThu {
 public:
  std::string getHoVaTen() const { return hoVaTen; }
  std::int32_t getCanNang() const { return canNang; }
  // The name where it is stored, for a search that reads every player's.
  std::string_view Ten() const { return hoVaTen; }

  // Whether a weight counts as over 70 kg in the weight share, wherever it is counted.
  static bool NangHon70kg(std::int32_t canNang) { return canNang > 70; }

  // Whether the player is named `ten`, as ten.Khop says.
  bool CoTen(const sosanh::TenTimKiem& ten) const { return ten.Khop(hoVaTen); }

  // Stores the player line `dong` of the checked text `noiDung`.
  void NhapCauThuTuFile(std::string_view noiDung, const DongCauThu& dong);

  // The player's part of a line of the team table (see BangDoiBong.h): the player's number
  // `soThuTu`, the player's cells, then the row ending, appended to the table block `khoi`.
  void ThemVaoBang(KhoiBang& khoi, std::int32_t soThuTu) const;
  // The same: the pair for the console table and the one in output.TXT.
  void XuatThongTinCauThu(KhoiBang& khoi, std::int32_t soThuTu) const;
  void XuatThongTinCauThuVaoFile(KhoiBang& khoi, std::int32_t soThuTu) const;

  // The seven labelled lines shown by the player search.
  void XuatCauThu(std::ostream& ra) const;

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
