#include "records/Bang.h"

namespace bang {

std::string VachNgang(const Cot* cot, std::size_t soCot) {
  std::string vach = "+";
  for (std::size_t i = 0; i < soCot; ++i) {
    vach.append(cot[i].rong, '-');
    vach.push_back('+');
  }
  vach.push_back('\n');
  return vach;
}

std::string HangTieuDe(const Cot* cot, std::size_t soCot) {
  KhoiBang hang;
  for (std::size_t i = 0; i < soCot; ++i) hang.ThemO(cot[i].tieuDe, cot[i].rong);
  hang.KetThucDong();
  return std::string(hang.Xem());
}

const std::string& VachDoiBong() {
  static const std::string vach = VachNgang(kCotDoiBong);
  return vach;
}

const std::string& TieuDeDoiBong() {
  static const std::string hang = HangTieuDe(kCotDoiBong);
  return hang;
}

const std::string& VachTranDau() {
  static const std::string vach = VachNgang(kCotTranDau);
  return vach;
}

const std::string& TieuDeTranDau() {
  static const std::string hang = HangTieuDe(kCotTranDau);
  return hang;
}

const std::string& TienToCauThu() {
  static const std::string tienTo = [] {
    KhoiBang o;
    for (std::size_t c = 0; c < kCotCauThuDauTien; ++c) o.ThemO("", kCotDoiBong[c].rong);
    return std::string(o.Xem());
  }();
  return tienTo;
}

}  // namespace bang
