#include "records/Bang.h"

#include <charconv>

namespace bang {

void ThemO(std::string* dong, std::string_view giaTri, std::size_t rong) {
  dong->push_back('|');
  dong->append(giaTri);
  const std::size_t doRong = DoRong(giaTri);
  if (doRong < rong) dong->append(rong - doRong, ' ');
}

void ThemO(std::string* dong, std::int32_t so, std::size_t rong) {
  char chu[16];
  const auto kq = std::to_chars(chu, chu + sizeof chu, so);
  ThemO(dong, std::string_view(chu, static_cast<std::size_t>(kq.ptr - chu)), rong);
}

void KetThucDong(std::string* dong) { dong->append("|\n"); }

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
  std::string hang;
  for (std::size_t i = 0; i < soCot; ++i) ThemO(&hang, cot[i].tieuDe, cot[i].rong);
  KetThucDong(&hang);
  return hang;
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

}  // namespace bang
