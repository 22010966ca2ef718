/*
 * Builds ruled tables, with one width per column shared by rules, titles and values. BoCuc
 * prepares the fixed lines from given widths. ThemBangTheoO measures every cell first, because the
 * head is appended before the rows and needs the final widths.
 */
#include "table/Bang.h"

#include <algorithm>

#include "table/HangBang.h"
#include "text/DoRong.h"

namespace bang {

// Widths 3 and 5 give the separator "+---+-----+" and its line end.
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

void ThemBangTheoO(const std::string_view* tieuDe, std::size_t soCot,
                   const std::vector<std::string>& o, KhoiBang& khoi) {
  std::vector<Cot> cot(soCot);
  for (std::size_t c = 0; c < soCot; ++c) cot[c] = {tieuDe[c], DoRong(tieuDe[c])};
  // Cells lie row after row: with 3 columns, cell 4 belongs to column 1. The row loop below reads
  // soCot cells at a time, so the size of `o` must be a multiple of soCot.
  for (std::size_t i = 0; i < o.size(); ++i) {
    Cot& cua = cot[i % soCot];
    cua.rong = std::max(cua.rong, DoRong(o[i]));
  }
  const BoCuc boCuc(cot.data(), soCot);
  boCuc.ThemDinhBang(khoi);
  for (std::size_t i = 0; i < o.size(); i += soCot) {
    // A new HangBang for each row starts again at the first column.
    HangBang hang(khoi, cot.data());
    for (std::size_t c = 0; c < soCot; ++c) {
      const std::string& giaTri = o[i + c];
      if (giaTri.find('\t') == std::string::npos) {
        hang.ThemO(giaTri);
        continue;
      }
      // A tab, which a terminal widens to its next stop, as one space: the one column counted.
      std::string trongO = giaTri;
      std::replace(trongO.begin(), trongO.end(), '\t', ' ');
      hang.ThemO(trongO);
    }
    hang.KetThuc();
    khoi.ThemNguyenVan(boCuc.Vach());
  }
}

}  // namespace bang
