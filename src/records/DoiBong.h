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

#include "records/Bang.h"
#include "records/CauThu.h"
#include "records/KeHoachNap.h"
#include "records/KhoiBang.h"

// The columns of the team table. The team's own come first; the player's follow from the
// player's number on. A team's first line holds both, each further player a line of its own
// under blank team columns.
enum class CotDoiBong {
  kStt,
  kTenDoiBong,
  kDiaPhuong,
  kHuanLuyenVien,
  kSttCauThu,
  kHoVaTen,
  kSoChungMinh,
  kQuocTich,
  kNgaySinh,
  kChieuCao,
  kViTriThiDau,
  kCanNang,
};

// The team table, left to right.
inline constexpr bang::Cot<CotDoiBong> kBangDoiBong[] = {
    {CotDoiBong::kStt, "STT", 3},
    {CotDoiBong::kTenDoiBong, "TEN DOI BONG", 17},
    {CotDoiBong::kDiaPhuong, "DIA PHUONG", 10},
    {CotDoiBong::kHuanLuyenVien, "HUAN LUYEN VIEN", 15},
    {CotDoiBong::kSttCauThu, "STT", 3},
    {CotDoiBong::kHoVaTen, "HO VA TEN", 17},
    {CotDoiBong::kSoChungMinh, "SO CHUNG MINH", 13},
    {CotDoiBong::kQuocTich, "QUOC TICH", 9},
    {CotDoiBong::kNgaySinh, "NGAY SINH", 10},
    {CotDoiBong::kChieuCao, "CHIEU CAO", 9},
    {CotDoiBong::kViTriThiDau, "VI TRI DAU", 10},
    {CotDoiBong::kCanNang, "CAN NANG", 8},
};

// Where the player's columns begin.
inline constexpr std::size_t kDauCotCauThu = bang::ViTri(kBangDoiBong, CotDoiBong::kSttCauThu);

class DoiBong {
 public:
  static constexpr std::int32_t kSoCauThuToiDa = 200;

  // The team table's separator line and header row.
  static const bang::BoCuc& BoCucBang();

  std::string getTenDoiBong() const { return tenDoiBong; }

  // Players in use; never negative.
  int TongCauThu() const;
  // Players in use who weigh strictly more than 70 kg.
  int SoCauThuTren70kg() const;

  // Stores the team line `dong` of the checked text `noiDung` and its players, the
  // dong.soCauThu lines from `cauThu` on.
  void NhapDoiBongTuFile(std::string_view noiDung, const DongDoiBong& dong,
                         const DongCauThu* cauThu);

  // The team block: the team's number `soThuTu` (blank without one) and cells, then one line
  // per player, the first on the team's line. A team without players gets blank player cells,
  // so its line is complete too. A pair for the console table and the one in output.TXT; both
  // append the same bytes to the table block `khoi`.
  void XuatDoiBong(KhoiBang& khoi, std::optional<std::int32_t> soThuTu) const;
  void XuatDoiBongVaoFile(KhoiBang& khoi, std::optional<std::int32_t> soThuTu) const;

  // Prints the heading and details of every player named exactly `ten`. `daTimThay` is read
  // to decide on the empty line before the first player found, and set to 1 on a match.
  void TimTheoTenCauThu(const std::string& ten, int& daTimThay, std::ostream& ra) const;

 private:
  // The block, with the player lines written by the member of the player's printer pair that
  // matches the caller's.
  template <void (CauThu::*XuatCauThuVao)(KhoiBang&, std::int32_t) const>
  void GhiDoiBong(KhoiBang& khoi, std::optional<std::int32_t> soThuTu) const;

  std::string tenDoiBong;
  std::string diaPhuong;
  std::string huanLuyenVien;
  CauThu dsCauThu[kSoCauThuToiDa];
  std::int32_t soCauThu = 0;
};

#endif  // GIAIDAU_RECORDS_DOIBONG_H_
