/*
 * Fills a match from its planned line and appends it to a block as a table row. The header layout
 * and the rows take their widths from one column array, so cells must be added in that array's
 * order. Both print methods go through ThemVaoBang, which keeps their rows identical.
 */
#include "records/TranDau.h"

#include <charconv>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "records/GanTruong.h"
#include "table/HangBang.h"

void TranDau::NhapTranDauTuFile(std::string_view noiDung, const DongTranDau& dong) {
  GanTruong(&ngayThiDau, dong.truong.Truong(noiDung, 0));
  GanTruong(&sanThiDau, dong.truong.Truong(noiDung, 1));
  GanTruong(&tenDoiBong1, dong.truong.Truong(noiDung, 2));
  GanTruong(&tenDoiBong2, dong.truong.Truong(noiDung, 3));
  tiSoDoi1 = dong.tiSoDoi1.giaTri;
  tiSoDoi2 = dong.tiSoDoi2.giaTri;
}

namespace {

// The match table, left to right.
constexpr bang::Cot kBangTranDau[] = {
    {"STT", 3},
    {"NGAY THI DAU", 12},
    {"SAN THI DAU", 12},
    {"TEN DOI BONG 1", 19},
    {"TEN DOI BONG 2", 19},
    {"TI SO 2 DOI", 11},
};

}  // namespace

const bang::BoCuc& TranDau::BoCucBang() {
  // Built on the first call and kept, so the returned reference stays valid for later callers.
  static const bang::BoCuc boCuc(kBangTranDau, std::size(kBangTranDau));
  return boCuc;
}

void TranDau::ThemVaoBang(KhoiBang& khoi, std::int32_t soThuTu) const {
  // The score is composed whole first, so it fills one cell.
  char tiSo[24];
  // Stopping at 11 characters, the length of "-2147483648", leaves room for the colon and the
  // second number: at most 23 of the 24 bytes are used.
  char* const hai = std::to_chars(tiSo, tiSo + 11, tiSoDoi1).ptr;
  *hai = ':';
  char* const het = std::to_chars(hai + 1, tiSo + sizeof tiSo, tiSoDoi2).ptr;
  HangBang(khoi, kBangTranDau)
      .ThemO(soThuTu)
      .ThemO(ngayThiDau)
      .ThemO(sanThiDau)
      .ThemO(tenDoiBong1)
      .ThemO(tenDoiBong2)
      .ThemO(std::string_view(tiSo, static_cast<std::size_t>(het - tiSo)))
      .KetThuc();
}

void TranDau::XuatTranDau(KhoiBang& khoi, std::int32_t soThuTu) const {
  ThemVaoBang(khoi, soThuTu);
}

void TranDau::XuatTranDauVaoFile(KhoiBang& khoi, std::int32_t soThuTu) const {
  ThemVaoBang(khoi, soThuTu);
}
