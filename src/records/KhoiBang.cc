#include "records/KhoiBang.h"

#include <algorithm>

#include "records/Ghi.h"

void KhoiBang::GhiRa(std::ostream& ra) const { Ghi(ra, Xem()); }

// The block is written through a cursor into room it grows itself, not appended to a
// std::string cell by cell: those appends nearly double a full session's instructions (measured
// in bench/README.md, "History"), as every cell of every listing passes here.
void KhoiBang::MoRong(std::size_t n) {
  const std::size_t daDung = static_cast<std::size_t>(con_ - luuTru_.data());
  luuTru_.resize(std::max(2 * luuTru_.size(), std::max<std::size_t>(daDung + n, 4096)));
  con_ = luuTru_.data() + daDung;
  het_ = luuTru_.data() + luuTru_.size();
}
