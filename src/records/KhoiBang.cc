#include "records/KhoiBang.h"

#include <algorithm>
#include <charconv>

void KhoiBang::ThemO(std::int32_t so, std::size_t rong) {
  char chu[16];
  const auto kq = std::to_chars(chu, chu + sizeof chu, so);
  const std::size_t dai = static_cast<std::size_t>(kq.ptr - chu);
  // Digits and a minus sign: one column each.
  ThemO(std::string_view(chu, dai), dai, rong);
}

void KhoiBang::GhiRa(std::ostream& ra) {
  ra.write(du_.data(), static_cast<std::streamsize>(dai_));
  Xoa();
}

void KhoiBang::MoRong(std::size_t n) {
  du_.resize(std::max(2 * du_.size(), std::max<std::size_t>(dai_ + n, 4096)));
}
