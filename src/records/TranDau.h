// One played match: date, stadium, the two teams by name and the goals of each.
#ifndef GIAIDAU_RECORDS_TRANDAU_H_
#define GIAIDAU_RECORDS_TRANDAU_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "records/KeHoachNap.h"
#include "table/Bang.h"
#include "table/KhoiBang.h"

class TranDau {
 public:
  // The match table's separator line and header row.
  static const bang::BoCuc& BoCucBang();

  std::string getTenDoiBong1() const { return tenDoiBong1; }
  std::string getTenDoiBong2() const { return tenDoiBong2; }
  std::int32_t getTiSoDoi1() const { return tiSoDoi1; }
  std::int32_t getTiSoDoi2() const { return tiSoDoi2; }

  // Stores the match line `dong` of the checked text `noiDung`.
  void NhapTranDauTuFile(std::string_view noiDung, const DongTranDau& dong);

  // The match row: the match's number `soThuTu`, the match's cells (the score as one,
  // "goals1:goals2") and the row ending, appended to the table block `khoi`.
  void ThemVaoBang(KhoiBang& khoi, std::int32_t soThuTu) const;
  // The same: the pair for the console table and the one in output.TXT.
  void XuatTranDau(KhoiBang& khoi, std::int32_t soThuTu) const;
  void XuatTranDauVaoFile(KhoiBang& khoi, std::int32_t soThuTu) const;

 private:
  std::string ngayThiDau;
  std::string sanThiDau;
  std::string tenDoiBong1;
  std::string tenDoiBong2;
  std::int32_t tiSoDoi1 = 0;
  std::int32_t tiSoDoi2 = 0;
};

#endif  // GIAIDAU_RECORDS_TRANDAU_H_
