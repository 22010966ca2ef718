#include "records/NguonDong.h"

#include <algorithm>
#include <cstring>

namespace {

// Blanks that may stand before a number or fill a line that is skipped.
bool LaKhoangTrang(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

bool LaDongTrong(std::string_view dong) {
  for (char c : dong) {
    if (!LaKhoangTrang(c)) return false;
  }
  return true;
}

}  // namespace

NguonDong::NguonDong(std::string_view noiDung, bool ghiNgay)
    : noiDung_(noiDung), dangGhi_(ghiNgay) {
  // A full tournament needs about 161,000 marks. A quarter of the bytes is plenty for any usual
  // file, and room that is reserved but never used costs no memory.
  if (!ghiNgay) moc_.reserve(std::min<std::size_t>(noiDung.size() / 4 + 16, std::size_t{1} << 18));
}

void NguonDong::GhiLai() {
  dangGhi_ = true;
  phatLai_ = true;
  mocTiep_ = 0;
}

std::string_view NguonDong::DoanMoc(std::uint32_t dau, std::uint32_t cuoi) const {
  // The check found these offsets inside the text: no bounds to test again.
  return std::string_view(noiDung_.data() + dau, cuoi - dau);
}

bool NguonDong::DongTiep(std::string_view* dong) {
  while (viTri_ < noiDung_.size()) {
    const char* dau = noiDung_.data() + viTri_;
    const std::size_t conLai = noiDung_.size() - viTri_;
    const void* xuong = std::memchr(dau, '\n', conLai);
    std::size_t dai =
        xuong ? static_cast<std::size_t>(static_cast<const char*>(xuong) - dau) : conLai;
    viTri_ += xuong ? dai + 1 : dai;
    ++soDong_;
    // A CR LF file reads exactly like an LF one.
    if (xuong && dai > 0 && dau[dai - 1] == '\r') --dai;
    *dong = std::string_view(dau, dai);
    if (!LaDongTrong(*dong)) return true;
  }
  return false;
}

bool NguonDong::BaoLoi(std::string lyDo) {
  if (!loi_) loi_ = LoiDoc{soDong_, std::move(lyDo)};
  return false;
}

bool NguonDong::DocSo(std::string_view chu, std::int32_t* so, std::string_view* conLai) {
  const char* p = chu.data();
  const char* const het = p + chu.size();
  while (p != het && LaKhoangTrang(*p)) ++p;
  bool am = false;
  if (p != het && (*p == '+' || *p == '-')) am = *p++ == '-';
  const char* const batDau = p;
  constexpr std::uint64_t kTran = std::uint64_t{1} << 31;
  std::uint64_t giaTri = 0;
  for (; p != het && *p >= '0' && *p <= '9'; ++p) {
    // Past 2^31 the number is out of range whatever follows; stop growing it there.
    if (giaTri <= kTran) giaTri = giaTri * 10 + static_cast<std::uint64_t>(*p - '0');
  }
  if (p == batDau || giaTri > (am ? kTran : kTran - 1)) return false;
  *so = static_cast<std::int32_t>(am ? -static_cast<std::int64_t>(giaTri)
                                     : static_cast<std::int64_t>(giaTri));
  *conLai = std::string_view(p, static_cast<std::size_t>(het - p));
  return true;
}

bool NguonDong::DocSoLuong(std::string_view ten, std::int32_t toiDa, std::int32_t* so) {
  if (!Tot()) return false;
  std::string_view dong;
  if (phatLai_) {
    const std::uint32_t dau = moc_[mocTiep_++];
    dong = DoanMoc(dau, moc_[mocTiep_++]);
  } else if (!DongTiep(&dong)) {
    ++soDong_;  // the count was expected on the line after the last one
    return BaoLoi("thieu " + std::string(ten));
  }
  std::string_view boQua;
  std::int32_t giaTri = 0;
  if (!DocSo(dong, &giaTri, &boQua)) {
    return BaoLoi(std::string(ten) + " khong phai so nguyen hop le");
  }
  if (giaTri < 0) return BaoLoi(std::string(ten) + " am");
  if (giaTri > toiDa) {
    return BaoLoi(std::string(ten) + " vuot qua " + std::to_string(toiDa));
  }
  if (!dangGhi_) {
    moc_.push_back(Moc(dong.data()));
    moc_.push_back(Moc(dong.data() + dong.size()));
  }
  *so = giaTri;
  return true;
}

bool NguonDong::DocBanGhi(std::string_view loai, std::size_t soTruong, std::string_view* truong,
                          std::string_view* conLai) {
  if (!Tot()) return false;
  if (phatLai_) {
    std::uint32_t dau = moc_[mocTiep_++];
    for (std::size_t i = 0; i < soTruong; ++i) {
      const std::uint32_t thang = moc_[mocTiep_++];
      truong[i] = DoanMoc(dau, thang);
      dau = thang + 1;
    }
    *conLai = DoanMoc(dau, moc_[mocTiep_++]);
    return true;
  }
  std::string_view dong;
  if (!DongTiep(&dong)) {
    ++soDong_;
    return BaoLoi("thieu dong " + std::string(loai));
  }
  const bool ghiMoc = !dangGhi_;  // only a check leaves marks for a replay
  if (ghiMoc) moc_.push_back(Moc(dong.data()));
  const char* dau = dong.data();
  const char* const cuoi = dau + dong.size();
  for (std::size_t i = 0; i < soTruong; ++i) {
    const char* thang =
        static_cast<const char*>(std::memchr(dau, '#', static_cast<std::size_t>(cuoi - dau)));
    if (thang == nullptr) return BaoLoi("dong " + std::string(loai) + " thieu dau #");
    truong[i] = std::string_view(dau, static_cast<std::size_t>(thang - dau));
    if (ghiMoc) moc_.push_back(Moc(thang));
    dau = thang + 1;
  }
  if (ghiMoc) moc_.push_back(Moc(cuoi));
  *conLai = std::string_view(dau, static_cast<std::size_t>(cuoi - dau));
  return true;
}
