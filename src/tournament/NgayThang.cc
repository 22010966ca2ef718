#include "tournament/NgayThang.h"

#include <cstdio>

namespace {

// Reads from `*i` the digits of `chu`, between `it` and `nhieu` of them, into `*so`.
bool DocSo(std::string_view chu, std::size_t* i, std::size_t it, std::size_t nhieu, int* so,
           std::uint8_t* soChu) {
  std::size_t n = 0;
  *so = 0;
  while (*i < chu.size() && chu[*i] >= '0' && chu[*i] <= '9' && n < nhieu) {
    *so = *so * 10 + (chu[*i] - '0');
    ++*i;
    ++n;
  }
  *soChu = static_cast<std::uint8_t>(n);
  return n >= it && (*i == chu.size() || chu[*i] < '0' || chu[*i] > '9');
}

}  // namespace

std::optional<NgayThang> NgayThang::Doc(std::string_view chu) {
  const std::size_t dau = chu.find_first_not_of(" \t");
  if (dau == std::string_view::npos) return std::nullopt;
  chu = chu.substr(dau, chu.find_last_not_of(" \t") - dau + 1);
  NgayThang ngay;
  std::size_t i = 0;
  if (!DocSo(chu, &i, 1, 2, &ngay.ngay, &ngay.soChuNgay) || i == chu.size() || chu[i++] != '/') {
    return std::nullopt;
  }
  if (!DocSo(chu, &i, 1, 2, &ngay.thang, &ngay.soChuThang) || i == chu.size() || chu[i++] != '/') {
    return std::nullopt;
  }
  if (!DocSo(chu, &i, 2, 4, &ngay.nam, &ngay.soChuNam) || ngay.soChuNam == 3 || i != chu.size()) {
    return std::nullopt;
  }
  return ngay;
}

bool NgayThang::CoThat() const {
  if (thang < 1 || thang > 12 || ngay < 1) return false;
  const int nam4 = NamDayDu();
  const bool nhuan = (nam4 % 4 == 0 && nam4 % 100 != 0) || nam4 % 400 == 0;
  constexpr int kSoNgay[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return ngay <= kSoNgay[thang - 1] + (thang == 2 && nhuan ? 1 : 0);
}

NgayThang::Dem NgayThang::CoDem() const {
  if ((ngay < 10 && soChuNgay == 2) || (thang < 10 && soChuThang == 2)) return Dem::kCo;
  if ((ngay < 10 && soChuNgay == 1) || (thang < 10 && soChuThang == 1)) return Dem::kKhong;
  return Dem::kKhongRo;
}

std::string NgayThang::Kieu() const {
  return std::string(CoDem() == Dem::kKhong ? "d/m/" : "dd/mm/") + std::string(soChuNam, 'y');
}

bool NgayThang::CungKieu(const NgayThang& khac) const {
  if (soChuNam != khac.soChuNam) return false;
  return CoDem() == Dem::kKhongRo || khac.CoDem() == Dem::kKhongRo || CoDem() == khac.CoDem();
}

std::string NgayThang::DangIso() const {
  char chu[24];
  std::snprintf(chu, sizeof chu, "%04d-%02d-%02d", NamDayDu(), thang, ngay);
  return chu;
}

std::string NgayThang::DangViet() const {
  char chu[24];
  std::snprintf(chu, sizeof chu, "%02d/%02d/%04d", ngay, thang, NamDayDu());
  return chu;
}
