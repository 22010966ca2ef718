/*
 * Loads a team and its squad from the checked plan, lays them out as one table block, and searches
 * the squad by name. The count stored by the load bounds each later loop, so players left in the
 * array from a larger squad are ignored.
 */
#include "records/DoiBong.h"

#include <cstddef>
#include <iterator>
#include <string_view>

#include "records/BangDoiBong.h"
#include "records/GanTruong.h"
#include "table/HangBang.h"
#include "text/SoSanhTen.h"

// Counting up from 0 gives 0 for a negative soCauThu.
int DoiBong::TongCauThu() const {
  int tong = 0;
  for (int i = 0; i < soCauThu; ++i) ++tong;
  return tong;
}

void DoiBong::NhapDoiBongTuFile(std::string_view noiDung, const DongDoiBong& dong,
                                const DongCauThu* cauThu) {
  GanTruong(&tenDoiBong, dong.truong.Truong(noiDung, 0));
  GanTruong(&diaPhuong, dong.truong.Truong(noiDung, 1));
  GanTruong(&huanLuyenVien, dong.HuanLuyenVien(noiDung));
  soCauThu = dong.soCauThu;
  // The count must not exceed kSoCauThuToiDa, the size of dsCauThu, and `cauThu` must point at
  // this team's first line in the plan.
  for (std::int32_t i = 0; i < soCauThu; ++i) dsCauThu[i].NhapCauThuTuFile(noiDung, cauThu[i]);
}

namespace {

// The blank team columns that begin the line of every player after a team's first, built once.
const std::string& TienToCauThu() {
  static const std::string tienTo = [] {
    KhoiBang trong;
    HangBang hang(trong, kBangDoiBong);
    for (std::size_t c = 0; c < kSoCotDoiBong; ++c) hang.ThemO("");
    // The row is left without KetThuc so that a player's cells can continue it. The text is copied
    // because Xem only views the local block's storage.
    return std::string(trong.Xem());
  }();
  return tienTo;
}

}  // namespace

const bang::BoCuc& DoiBong::BoCucBang() {
  static const bang::BoCuc boCuc(kBangDoiBong, std::size(kBangDoiBong));
  return boCuc;
}

void DoiBong::ThemVaoBang(KhoiBang& khoi, std::optional<std::int32_t> soThuTu) const {
  HangBang hang(khoi, kBangDoiBong);
  if (soThuTu) {
    hang.ThemO(*soThuTu);
  } else {
    hang.ThemO("");
  }
  hang.ThemO(tenDoiBong).ThemO(diaPhuong).ThemO(huanLuyenVien);
  if (soCauThu <= 0) {
    for (std::size_t c = kSoCotDoiBong; c < std::size(kBangDoiBong); ++c) hang.ThemO("");
    hang.KetThuc();
    return;
  }
  const std::string& tienTo = TienToCauThu();
  for (std::int32_t i = 0; i < soCauThu; ++i) {
    // The first player continues the line holding the team's cells, and later ones need the blank
    // prefix to reach the player columns. With three players, it is added for i = 1 and 2, whose
    // numbers are 2 and 3.
    if (i > 0) khoi.ThemNguyenVan(tienTo);
    dsCauThu[i].ThemVaoBang(khoi, i + 1);
  }
}

void DoiBong::XuatDoiBong(KhoiBang& khoi, std::optional<std::int32_t> soThuTu) const {
  ThemVaoBang(khoi, soThuTu);
}

void DoiBong::XuatDoiBongVaoFile(KhoiBang& khoi, std::optional<std::int32_t> soThuTu) const {
  ThemVaoBang(khoi, soThuTu);
}

void DoiBong::TimTheoTenCauThu(const std::string& ten, int& daTimThay, std::ostream& ra) const {
  sosanh::TenTimKiem tenTim(ten);
  TimTheoTenCauThu(tenTim, daTimThay, ra);
}

void DoiBong::TimTheoTenCauThu(const sosanh::TenTimKiem& ten, int& daTimThay,
                               std::ostream& ra) const {
  // CoTen compares the stored name where it is: through getHoVaTen() a search of a full
  // tournament would copy 20,000 names.
  for (std::int32_t i = 0; i < soCauThu; ++i) {
    if (!dsCauThu[i].CoTen(ten)) continue;
    // As daTimThay stays 1 after a match, passing the same variable for each team gives one empty
    // line for the whole search.
    if (daTimThay == 0) ra << '\n';
    ra << "=== Thong tin cau thu can tim ===\n";
    dsCauThu[i].XuatCauThu(ra);
    daTimThay = 1;
  }
}
