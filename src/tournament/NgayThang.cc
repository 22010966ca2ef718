#include "tournament/NgayThang.h"

#include <cstdio>

#include "text/Ngay.h"
#include "text/Utf8.h"

// Plain loops over pointers, in one function: every player's birth date comes here.
std::optional<NgayThang> NgayThang::Doc(std::string_view chu) {
  const char* p = chu.data();
  const char* het = p + chu.size();
  while (p < het && utf8::LaCachHoacTab(*p)) ++p;
  while (het > p && utf8::LaCachHoacTab(het[-1])) --het;
  NgayThang ngay;
  // The shapes of nearly every date, dd/mm/yy and dd/mm/yyyy, read at their places: a birth date
  // for each player makes this the load's busiest reader (bench/README.md). The loop below reads
  // them too, as it reads every other shape.
  const std::size_t dai = static_cast<std::size_t>(het - p);
  if ((dai == 8 || dai == 10) && p[2] == '/' && p[5] == '/' && utf8::LaChuSo(p[0]) &&
      utf8::LaChuSo(p[1]) && utf8::LaChuSo(p[3]) && utf8::LaChuSo(p[4]) && utf8::LaChuSo(p[6]) &&
      utf8::LaChuSo(p[7]) && (dai == 8 || (utf8::LaChuSo(p[8]) && utf8::LaChuSo(p[9])))) {
    const auto so = [p](std::size_t i) { return p[i] - '0'; };
    ngay.ngay = so(0) * 10 + so(1);
    ngay.thang = so(3) * 10 + so(4);
    ngay.nam = so(6) * 10 + so(7);
    if (dai == 10) ngay.nam = ngay.nam * 100 + so(8) * 10 + so(9);
    ngay.soChuNgay = 2;
    ngay.soChuThang = 2;
    ngay.soChuNam = static_cast<std::uint8_t>(dai - 6);
    return ngay;
  }
  // The digits from `p` on, all of them: their count, and their value while there are few.
  const auto docSo = [&](int* so) {
    std::size_t n = 0;
    int giaTri = 0;
    for (; p < het && utf8::LaChuSo(*p); ++p, ++n) {
      if (n < 4) giaTri = giaTri * 10 + (*p - '0');
    }
    *so = giaTri;
    return n;
  };
  const std::size_t soChuNgay = docSo(&ngay.ngay);
  if (soChuNgay < 1 || soChuNgay > 2 || p == het || *p++ != '/') return std::nullopt;
  const std::size_t soChuThang = docSo(&ngay.thang);
  if (soChuThang < 1 || soChuThang > 2 || p == het || *p++ != '/') return std::nullopt;
  const std::size_t soChuNam = docSo(&ngay.nam);
  if ((soChuNam != 2 && soChuNam != 4) || p != het) return std::nullopt;
  ngay.soChuNgay = static_cast<std::uint8_t>(soChuNgay);
  ngay.soChuThang = static_cast<std::uint8_t>(soChuThang);
  ngay.soChuNam = static_cast<std::uint8_t>(soChuNam);
  return ngay;
}

bool NgayThang::CoThat() const { return Ngay{ngay, thang, NamDayDu()}.CoThat(); }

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
