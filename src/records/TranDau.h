// One played match: date, stadium, the two teams by name and the goals of each.
#ifndef GIAIDAU_RECORDS_TRANDAU_H_
#define GIAIDAU_RECORDS_TRANDAU_H_

#include <cstdint>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>

#include "records/KeHoachNap.h"
#include "records/KhoiBang.h"

class TranDau {
 public:
  std::string getTenDoiBong1() const { return tenDoiBong1; }
  std::string getTenDoiBong2() const { return tenDoiBong2; }
  std::int32_t getTiSoDoi1() const { return tiSoDoi1; }
  std::int32_t getTiSoDoi2() const { return tiSoDoi2; }

  // Stores the match line `dong` of the checked text `noiDung`.
  void NhapTranDauTuFile(std::string_view noiDung, const DongTranDau& dong);

  // The match row: five cells (the last the score "goals1:goals2") and the row ending, no
  // number cell.
  void ThemTranDau(KhoiBang* ra) const;
  void GhiTranDau(std::ostream& ra) const;
  void XuatTranDau() const;
  void XuatTranDauVaoFile(std::ofstream& tep) const;

 private:
  std::string ngayThiDau;
  std::string sanThiDau;
  std::string tenDoiBong1;
  std::string tenDoiBong2;
  std::int32_t tiSoDoi1 = 0;
  std::int32_t tiSoDoi2 = 0;
};

#endif  // GIAIDAU_RECORDS_TRANDAU_H_
