#include "tournament/NhomTheoNgay.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace {

std::string_view CatTrong(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

NhomTheoNgay::NhomTheoNgay(const std::vector<std::string_view>& ngayThiDau) {
  // Each group's place, by its day or by its text.
  std::map<std::int32_t, std::size_t> theoNgay;
  std::map<std::string_view, std::size_t> theoChu;
  for (std::size_t k = 0; k < ngayThiDau.size(); ++k) {
    const std::string_view chu = CatTrong(ngayThiDau[k]);
    std::optional<NgayThang> ngay = NgayThang::Doc(chu);
    if (ngay && !ngay->CoThat()) ngay.reset();
    const std::size_t noi = ngay ? theoNgay.emplace(ngay->GiaTri(), nhom_.size()).first->second
                                 : theoChu.emplace(chu, nhom_.size()).first->second;
    if (noi == nhom_.size()) nhom_.push_back(Nhom{ngay, chu, {}});
    nhom_[noi].tran.push_back(k);
  }
  // The groups stand in the order of their first match: reversed, the latest in the file first,
  // which the stable sort keeps among the dates that are not days.
  std::reverse(nhom_.begin(), nhom_.end());
  std::stable_sort(nhom_.begin(), nhom_.end(), [](const Nhom& a, const Nhom& b) {
    if (a.ngay && b.ngay) return b.ngay->GiaTri() < a.ngay->GiaTri();
    return a.ngay.has_value() && !b.ngay.has_value();
  });
}

NhomTheoNgay NhomTheoNgay::TuTep(const TepGiaiDau& tep) {
  std::vector<std::string_view> ngayThiDau;
  ngayThiDau.reserve(tep.SoTranDau());
  for (std::size_t k = 0; k < tep.SoTranDau(); ++k) ngayThiDau.push_back(tep.TranThu(k).ngay);
  return NhomTheoNgay(ngayThiDau);
}
