// One team: its name, locality and coach, and its squad of up to kSoCauThuToiDa players held by
// value. Only the first soCauThu players are in use.
#ifndef GIAIDAU_RECORDS_DOIBONG_H_
#define GIAIDAU_RECORDS_DOIBONG_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "records/CauThu.h"
#include "records/KeHoachNap.h"
#include "table/Bang.h"
#include "table/KhoiBang.h"
#include "text/SoSanhTen.h"

class DoiBong {
 public:
  static constexpr std::int32_t kSoCauThuToiDa = 200;

  // The team table's separator line and header row.
  static const bang::BoCuc& BoCucBang();

  std::string getTenDoiBong() const { return tenDoiBong; }
  // The names where they are stored, for a search that reads every one: the team's, and its
  // player `i`'s (0 <= i < TongCauThu()).
  std::string_view Ten() const { return tenDoiBong; }
  std::string_view TenCauThu(std::int32_t i) const { return dsCauThu[i].Ten(); }

  // Whether the team is named `ten`, as ten.Khop says.
  bool CoTen(const sosanh::TenTimKiem& ten) const { return ten.Khop(tenDoiBong); }

  // Players in use; never negative.
  int TongCauThu() const;
  // The weight of player `i` (0 <= i < TongCauThu()).
  std::int32_t CanNangCauThu(std::int32_t i) const { return dsCauThu[i].getCanNang(); }

  // Stores the team line `dong` of the checked text `noiDung` and its players, the
  // dong.soCauThu lines from `cauThu` on.
  void NhapDoiBongTuFile(std::string_view noiDung, const DongDoiBong& dong,
                         const DongCauThu* cauThu);

  // The team block: the team's number `soThuTu` (blank without one) and cells, then one line
  // per player, the first on the team's line, appended to the table block `khoi`. A team
  // without players gets blank player cells, so its line is complete too.
  void ThemVaoBang(KhoiBang& khoi, std::optional<std::int32_t> soThuTu) const;
  // The same: the pair for the console table and the one in output.TXT.
  void XuatDoiBong(KhoiBang& khoi, std::optional<std::int32_t> soThuTu) const;
  void XuatDoiBongVaoFile(KhoiBang& khoi, std::optional<std::int32_t> soThuTu) const;

  // Prints the heading and details of every player named exactly `ten`. `daTimThay` is read
  // to decide on the empty line before the first player found, and set to 1 on a match.
  void TimTheoTenCauThu(const std::string& ten, int& daTimThay, std::ostream& ra) const;
  // The same for a name prepared once for a search of every team.
  void TimTheoTenCauThu(const sosanh::TenTimKiem& ten, int& daTimThay, std::ostream& ra) const;

 private:
  std::string tenDoiBong;
  std::string diaPhuong;
  std::string huanLuyenVien;
  CauThu dsCauThu[kSoCauThuToiDa];
  std::int32_t soCauThu = 0;
};

#endif  // GIAIDAU_RECORDS_DOIBONG_H_
