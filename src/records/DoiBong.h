// One team: its name, locality and coach, and its squad of up to kSoCauThuToiDa players held by
// value. Only the first soCauThu players are in use.
#ifndef GIAIDAU_RECORDS_DOIBONG_H_
#define GIAIDAU_RECORDS_DOIBONG_H_

#include <cstdint>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>

#include "records/CauThu.h"
#include "records/KeHoachNap.h"
#include "records/KhoiBang.h"

class DoiBong {
 public:
  static constexpr std::int32_t kSoCauThuToiDa = 200;

  std::string getTenDoiBong() const { return tenDoiBong; }

  // Players in use; never negative.
  int TongCauThu() const;
  // Players in use who weigh strictly more than 70 kg.
  int SoCauThuTren70kg() const;

  // Stores the team line `dong` of the checked text `noiDung` and its players, the
  // dong.soCauThu lines from `cauThu` on.
  void NhapDoiBongTuFile(std::string_view noiDung, const DongDoiBong& dong,
                         const DongCauThu* cauThu);

  // The team block: the team cells, then one row per player, the first on the same line and
  // each further one behind a blank prefix for the team columns. A team without players gets
  // blank player cells, so its line is complete too.
  void ThemDoiBong(KhoiBang* ra) const;
  void GhiDoiBong(std::ostream& ra) const;
  void XuatDoiBong() const;
  void XuatDoiBongVaoFile(std::ofstream& tep) const;

  // Prints the heading and details of every player named exactly `ten`. `daTimThay` is read
  // to decide on the empty line before the first player found, and set to 1 on a match.
  void GhiCauThuTheoTen(const std::string& ten, int& daTimThay, std::ostream& ra) const;
  void TimTheoTenCauThu(std::string ten, int& daTimThay) const;

 private:
  std::string tenDoiBong;
  std::string diaPhuong;
  std::string huanLuyenVien;
  CauThu dsCauThu[kSoCauThuToiDa];
  std::int32_t soCauThu = 0;
};

#endif  // GIAIDAU_RECORDS_DOIBONG_H_
