#include "records/KhoiBang.h"

#include <algorithm>

void KhoiBang::GhiRa(std::ostream& ra) {
  const std::string_view khoi = Xem();
  ra.write(khoi.data(), static_cast<std::streamsize>(khoi.size()));
  Xoa();
}

void KhoiBang::MoRong(std::size_t n) {
  const std::size_t daGhi = static_cast<std::size_t>(con_ - du_.data());
  du_.resize(std::max(2 * du_.size(), std::max<std::size_t>(daGhi + n, 4096)));
  con_ = du_.data() + daGhi;
  het_ = du_.data() + du_.size();
}
