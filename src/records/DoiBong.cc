#include "records/DoiBong.h"

#include <charconv>
#include <iterator>
#include <string_view>

#include "records/GanTruong.h"
#include "records/SoSanhTen.h"

int DoiBong::TongCauThu() const {
  int tong = 0;
  for (int i = 0; i < soCauThu; ++i) ++tong;
  return tong;
}

int DoiBong::SoCauThuTren70kg() const {
  int dem = 0;
  for (int i = 0; i < soCauThu; ++i) {
    if (dsCauThu[i].getCanNang() > 70) ++dem;
  }
  return dem;
}

void DoiBong::NhapDoiBongTuFile(std::string_view noiDung, const DongDoiBong& dong,
                                const DongCauThu* cauThu) {
  GanTruong(&tenDoiBong, dong.truong.Truong(noiDung, 0));
  GanTruong(&diaPhuong, dong.truong.Truong(noiDung, 1));
  GanTruong(&huanLuyenVien, dong.HuanLuyenVien(noiDung));
  soCauThu = dong.soCauThu;
  for (std::int32_t i = 0; i < soCauThu; ++i) dsCauThu[i].NhapCauThuTuFile(noiDung, cauThu[i]);
}

namespace {

// The blank team columns that begin the line of every player after a team's first, built once.
const std::string& TienToCauThu() {
  static const std::string tienTo = [] {
    KhoiBang trong;
    for (std::size_t c = 0; c < kDauCotCauThu; ++c) trong.ThemO("", kBangDoiBong[c].rong);
    return std::string(trong.Xem());
  }();
  return tienTo;
}

}  // namespace

const bang::BoCuc& DoiBong::BoCucBang() {
  static const bang::BoCuc boCuc(kBangDoiBong);
  return boCuc;
}

template <void (CauThu::*XuatCauThuVao)(KhoiBang&, std::int32_t) const>
void DoiBong::GhiDoiBong(KhoiBang& khoi, std::optional<std::int32_t> soThuTu) const {
  char chu[16];
  std::string_view stt;
  if (soThuTu) {
    stt = std::string_view(chu, std::to_chars(chu, chu + sizeof chu, *soThuTu).ptr - chu);
  }
  bang::ThemCacO<kBangDoiBong, 0, kDauCotCauThu>(khoi, [&](auto cot) {
    constexpr CotDoiBong ten = decltype(cot)::value;
    if constexpr (ten == CotDoiBong::kStt) {
      return stt;
    } else if constexpr (ten == CotDoiBong::kTenDoiBong) {
      return std::string_view(tenDoiBong);
    } else if constexpr (ten == CotDoiBong::kDiaPhuong) {
      return std::string_view(diaPhuong);
    } else {
      static_assert(ten == CotDoiBong::kHuanLuyenVien, "a player column among the team's");
      return std::string_view(huanLuyenVien);
    }
  });
  if (soCauThu <= 0) {
    for (std::size_t c = kDauCotCauThu; c < std::size(kBangDoiBong); ++c) {
      khoi.ThemO("", kBangDoiBong[c].rong);
    }
    khoi.KetThucDong();
    return;
  }
  const std::string& tienTo = TienToCauThu();
  for (std::int32_t i = 0; i < soCauThu; ++i) {
    if (i > 0) khoi.Them(tienTo);
    (dsCauThu[i].*XuatCauThuVao)(khoi, i + 1);
  }
}

void DoiBong::XuatDoiBong(KhoiBang& khoi, std::optional<std::int32_t> soThuTu) const {
  GhiDoiBong<&CauThu::XuatThongTinCauThu>(khoi, soThuTu);
}

void DoiBong::XuatDoiBongVaoFile(KhoiBang& khoi, std::optional<std::int32_t> soThuTu) const {
  GhiDoiBong<&CauThu::XuatThongTinCauThuVaoFile>(khoi, soThuTu);
}

void DoiBong::TimTheoTenCauThu(const std::string& ten, int& daTimThay, std::ostream& ra) const {
  sosanh::TenCanTim canTim(ten);
  for (std::int32_t i = 0; i < soCauThu; ++i) {
    if (!canTim.Khop(dsCauThu[i].getHoVaTen())) continue;
    if (daTimThay == 0) ra << '\n';
    ra << "=== Thong tin cau thu can tim ===\n";
    dsCauThu[i].XuatCauThu(ra);
    daTimThay = 1;
  }
}
