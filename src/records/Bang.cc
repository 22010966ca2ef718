/*
 * Writes a table's opening into `khoi` from lines `boCuc` already holds.
 */
#include "records/Bang.h"

namespace bang {

void ThemDauBang(KhoiBang& khoi, std::string_view tieuDe, const BoCuc& boCuc) {
  khoi.Them(tieuDe);
  khoi.Them(boCuc.Vach());
  khoi.Them(boCuc.TieuDe());
  khoi.Them(boCuc.Vach());
}

}  // namespace bang
