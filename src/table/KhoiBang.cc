#include "table/KhoiBang.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "table/GhiChu.h"

void KhoiBang::GhiRa(std::ostream& ra) const { GhiChu(ra, Xem()); }

// The block is written through a cursor into room it grows itself, not appended to a
// std::string cell by cell, as every cell of every listing passes here: what the appends cost is
// in bench/README.md, "Why the fast paths".
void KhoiBang::MoRong(std::size_t n) {
  const std::size_t daDung = static_cast<std::size_t>(con_ - dau_);
  const std::size_t sucChua = static_cast<std::size_t>(het_ - dau_);
  const std::size_t moi = std::max(2 * sucChua, std::max<std::size_t>(daDung + n, 4096));
  std::unique_ptr<char[]> vungMoi(new char[moi]);
  if (daDung > 0) std::memcpy(vungMoi.get(), dau_, daDung);
  luuTru_ = std::move(vungMoi);
  dau_ = luuTru_.get();
  con_ = dau_ + daDung;
  het_ = dau_ + moi;
}
