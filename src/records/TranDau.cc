#include "records/TranDau.h"

#include <string_view>

#include "records/GanTruong.h"

void TranDau::NhapTranDauTuFile(std::string_view noiDung, const DongTranDau& dong) {
  GanTruong(&ngayThiDau, dong.truong.Truong(noiDung, 0));
  GanTruong(&sanThiDau, dong.truong.Truong(noiDung, 1));
  GanTruong(&tenDoiBong1, dong.truong.Truong(noiDung, 2));
  GanTruong(&tenDoiBong2, dong.truong.Truong(noiDung, 3));
  tiSoDoi1 = dong.tiSoDoi1;
  tiSoDoi2 = dong.tiSoDoi2;
}

namespace {

enum class CotTranDau { kStt, kNgayThiDau, kSanThiDau, kTenDoiBong1, kTenDoiBong2, kTiSo };

// The match table, left to right.
constexpr bang::Cot<CotTranDau> kBangTranDau[] = {
    {CotTranDau::kStt, "STT", 3},
    {CotTranDau::kNgayThiDau, "NGAY THI DAU", 12},
    {CotTranDau::kSanThiDau, "SAN THI DAU", 12},
    {CotTranDau::kTenDoiBong1, "TEN DOI BONG 1", 19},
    {CotTranDau::kTenDoiBong2, "TEN DOI BONG 2", 19},
    {CotTranDau::kTiSo, "TI SO 2 DOI", 11},
};

}  // namespace

const bang::BoCuc& TranDau::BoCucBang() {
  static const bang::BoCuc boCuc(kBangTranDau);
  return boCuc;
}

void TranDau::GhiTranDau(KhoiBang& khoi, std::int32_t soThuTu) const {
  // The score is composed whole first, so it fills one cell.
  const std::string tiSo = std::to_string(tiSoDoi1) + ":" + std::to_string(tiSoDoi2);
  bang::ThemHang<kBangTranDau>(khoi, [&](auto cot) {
    constexpr CotTranDau ten = decltype(cot)::value;
    if constexpr (ten == CotTranDau::kStt) {
      return soThuTu;
    } else if constexpr (ten == CotTranDau::kNgayThiDau) {
      return std::string_view(ngayThiDau);
    } else if constexpr (ten == CotTranDau::kSanThiDau) {
      return std::string_view(sanThiDau);
    } else if constexpr (ten == CotTranDau::kTenDoiBong1) {
      return std::string_view(tenDoiBong1);
    } else if constexpr (ten == CotTranDau::kTenDoiBong2) {
      return std::string_view(tenDoiBong2);
    } else {
      static_assert(ten == CotTranDau::kTiSo);
      return std::string_view(tiSo);
    }
  });
}

void TranDau::XuatTranDau(KhoiBang& khoi, std::int32_t soThuTu) const { GhiTranDau(khoi, soThuTu); }

void TranDau::XuatTranDauVaoFile(KhoiBang& khoi, std::int32_t soThuTu) const {
  GhiTranDau(khoi, soThuTu);
}
