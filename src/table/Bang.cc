#include "table/Bang.h"

namespace bang {

BoCuc::BoCuc(const Cot* cot, std::size_t soCot) : vach_("+") {
  KhoiBang hang;
  for (std::size_t i = 0; i < soCot; ++i) {
    hang.ThemO(cot[i].tieuDe, cot[i].rong);
    vach_.append(cot[i].rong, '-');
    vach_.push_back('+');
  }
  hang.KetThucDong();
  vach_.push_back('\n');
  tieuDe_ = hang.Xem();
}

void BoCuc::ThemDinhBang(KhoiBang& khoi) const {
  khoi.ThemNguyenVan(vach_);
  khoi.ThemNguyenVan(tieuDe_);
  khoi.ThemNguyenVan(vach_);
}

}  // namespace bang
