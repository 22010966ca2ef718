/*
 * Prepares the table that Gap probes for one list, growing its storage but never shrinking it.
 */
#include "tournament/ChuDaGap.h"

#include <algorithm>

void ChuDaGap::BatDau(std::size_t soToiDa) {
  if (chu_.size() < soToiDa) chu_.resize(soToiDa);
  // 5 texts get 16 slots, so an empty one always ends Gap's probing.
  soBit_ = 0;
  while ((std::size_t{1} << soBit_) < 2 * soToiDa) ++soBit_;
  const std::size_t soO = std::size_t{1} << soBit_;
  if (o_.size() < soO) o_.resize(soO);
  // Zeroed slots hide the old views left in chu_.
  std::fill(o_.begin(), o_.begin() + static_cast<std::ptrdiff_t>(soO), 0);
}
