#include "text/SoSanhTen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

#include "text/ChuanHoaDuLieu.h"
#include "text/Utf8.h"

namespace sosanh {
namespace {

// Hangul syllables decompose by arithmetic into two or three conjoining jamo (Unicode 3.12).
constexpr char32_t kHangulDauTien = 0xAC00;
constexpr char32_t kSoHangul = 11172;
constexpr char32_t kPhuAmDauTien = 0x1100;
constexpr char32_t kNguyenAmDauTien = 0x1161;
constexpr char32_t kPhuAmCuoi = 0x11A7;
constexpr char32_t kSoNguyenAm = 21;
constexpr char32_t kSoPhuAmCuoi = 28;

}  // namespace

void ThemPhanTach(char32_t kyTu, std::u32string* ra) {
  if (kyTu - kHangulDauTien < kSoHangul) {
    const char32_t thu = kyTu - kHangulDauTien;
    ra->push_back(kPhuAmDauTien + thu / (kSoNguyenAm * kSoPhuAmCuoi));
    ra->push_back(kNguyenAmDauTien + thu % (kSoNguyenAm * kSoPhuAmCuoi) / kSoPhuAmCuoi);
    if (thu % kSoPhuAmCuoi != 0) ra->push_back(kPhuAmCuoi + thu % kSoPhuAmCuoi);
    return;
  }
  const std::u32string_view phanTach = PhanTachChinhTac(kyTu);
  if (phanTach.empty()) {
    ra->push_back(kyTu);
  } else {
    ra->append(phanTach);
  }
}

namespace {

// Puts the marks [dau, het) of `s`, a run out of order, in order of combining class, keeping the
// order of marks of the same class: a counting sort, whose cost is the run's length however long
// a crafted run is.
void XepLoat(std::u32string* s, std::size_t dau, std::size_t het) {
  std::array<std::size_t, 257> viTri{};
  for (std::size_t i = dau; i < het; ++i) ++viTri[static_cast<std::size_t>(LopKetHop((*s)[i])) + 1];
  for (std::size_t lop = 1; lop < viTri.size(); ++lop) viTri[lop] += viTri[lop - 1];
  std::u32string xep(het - dau, U'\0');
  for (std::size_t i = dau; i < het; ++i) {
    xep[viTri[static_cast<std::size_t>(LopKetHop((*s)[i]))]++] = (*s)[i];
  }
  std::copy(xep.begin(), xep.end(), s->begin() + static_cast<std::ptrdiff_t>(dau));
}

// Puts every run of marks in order of combining class, keeping the order of marks of the same
// class: then text typed with its marks in another order compares equal when it means the same.
// Most runs are one mark, or already in order, and are left as they are.
void XepDau(std::u32string* s) {
  for (std::size_t i = 0; i < s->size();) {
    int truoc = LopKetHop((*s)[i]);
    if (truoc == 0) {
      ++i;
      continue;
    }
    std::size_t het = i + 1;
    bool theoThuTu = true;
    for (; het < s->size(); ++het) {
      const int lop = LopKetHop((*s)[het]);
      if (lop == 0) break;
      theoThuTu = theoThuTu && lop >= truoc;
      truoc = lop;
    }
    if (!theoThuTu) XepLoat(s, i, het);
    i = het;
  }
}

}  // namespace

bool PhanTach(std::string_view s, std::u32string* ra) {
  ra->clear();
  for (std::size_t i = 0; i < s.size();) {
    char32_t kyTu;
    const std::size_t soByte = utf8::GiaiMa(s, i, &kyTu);
    if (soByte == 0) return false;
    ThemPhanTach(kyTu, ra);
    i += soByte;
  }
  XepDau(ra);
  return true;
}

namespace {

bool LaAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

// A stored name no longer than chiByte_ matches only byte for byte: any, when ten_ is not valid
// UTF-8; when it is ASCII, one no longer than it. An ASCII name is its own decomposition, and a
// stored one decomposes to ASCII only if each of its characters does, to one character (U+212A
// KELVIN SIGN is K): that takes more bytes unless it is ASCII too.
// A stored name longer than toiDa_ never matches, so a crafted one costs nothing: a character
// decomposes to one code point at least and takes four bytes at most, so a match has no more
// characters than ten_ decomposed has code points.
TenTimKiem::TenTimKiem(std::string_view ten) : ten_(ten), laAscii_(LaAscii(ten)) {
  if (laAscii_) {
    chiByte_ = ten.size();
    toiDa_ = 4 * ten.size();
  } else if (PhanTach(ten, &phanTach_)) {
    toiDa_ = 4 * phanTach_.size();
  } else {
    chiByte_ = std::numeric_limits<std::size_t>::max();
    toiDa_ = chiByte_;
  }
}

bool TenTimKiem::KhopPhanTach(std::string_view daLuu) const {
  // Most names already differ in their first letter, and a starter stays where it is: settle
  // those on it before decomposing the whole name.
  if (!laAscii_ && !daLuu.empty() && !phanTach_.empty()) {
    char32_t dauTien;
    if (utf8::GiaiMa(daLuu, 0, &dauTien) == 0) return false;
    nhap_.clear();
    ThemPhanTach(dauTien, &nhap_);
    if (LopKetHop(nhap_[0]) == 0 && nhap_[0] != phanTach_[0]) return false;
  }
  if (!PhanTach(daLuu, &nhap_)) return false;
  if (!laAscii_) return nhap_ == phanTach_;
  return std::equal(nhap_.begin(), nhap_.end(), ten_.begin(), ten_.end(),
                    [](char32_t a, char b) { return a == static_cast<unsigned char>(b); });
}

bool CoDauLienQuaNhieu(std::string_view s, std::size_t toiDa) {
  std::size_t soDau = 0;
  for (std::size_t i = 0; i < s.size();) {
    char32_t kyTu = static_cast<unsigned char>(s[i]);
    const std::size_t soByte = kyTu < 0x80 ? 1 : utf8::GiaiMa(s, i, &kyTu);
    i += soByte == 0 ? 1 : soByte;
    soDau = soByte > 1 && !LaKyTuAn(kyTu) && LaDauKetHop(kyTu) ? soDau + 1 : 0;
    if (soDau > toiDa) return true;
  }
  return false;
}

bool CungTen(std::string_view a, std::string_view b) { return TenTimKiem(a).Khop(b); }

std::string DangPhanTach(std::string_view s) {
  std::u32string phanTach;
  if (!PhanTach(s, &phanTach)) return std::string(s);
  std::string ra;
  for (char32_t kyTu : phanTach) utf8::MaHoa(kyTu, &ra);
  return ra;
}

std::string BoDau(std::string_view s) {
  std::u32string phanTach;
  if (!PhanTach(s, &phanTach)) return std::string(s);
  std::string ra;
  for (char32_t kyTu : phanTach) {
    if (LaDauKetHop(kyTu)) continue;
    if (kyTu == U'đ') kyTu = U'd';
    if (kyTu == U'Đ') kyTu = U'D';
    utf8::MaHoa(kyTu, &ra);
  }
  return ra;
}

}  // namespace sosanh
