/*
 * Converts match dates between text and Ngay. KieuCua picks the year style from an existing field
 * and Viet writes a date in that style, while Doc normalises typed separators before handing the
 * text to NgayThang, so both inputs obey one grammar.
 */
#include "tournament/NgayThiDau.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "tournament/NgayThang.h"

namespace ngaythidau {
namespace {

bool LaChuSo(char c) { return c >= '0' && c <= '9'; }

std::string_view BoKhoangTrang(std::string_view chu) {
  const std::size_t dau = chu.find_first_not_of(" \t");
  // Blank input ends here, since the subtraction below needs a first non-blank character.
  if (dau == std::string_view::npos) return std::string_view();
  return chu.substr(dau, chu.find_last_not_of(" \t") - dau + 1);
}

// Two digits, with a leading zero.
std::string HaiSo(int so) {
  char du[8];
  std::snprintf(du, sizeof du, "%02d", so % 100);
  return du;
}

}  // namespace

KieuNam KieuCua(std::string_view truong) {
  const std::string_view chu = BoKhoangTrang(truong);
  // The slash is sought five places from the end. "5/3/2024" has it at index 3, so the four digits
  // after it decide; "05/03/24" has '0' there and counts as two-digit.
  if (chu.size() < 5 || chu[chu.size() - 5] != '/') return KieuNam::kHaiSo;
  for (std::size_t i = chu.size() - 4; i < chu.size(); ++i) {
    if (!LaChuSo(chu[i])) return KieuNam::kHaiSo;
  }
  return KieuNam::kBonSo;
}

std::string Viet(const Ngay& ngay, KieuNam kieu) {
  std::string nam = std::to_string(ngay.nam);
  if (kieu == KieuNam::kHaiSo) {
    // HaiSo keeps the last two digits, so 2024 gives "24" and 2005 gives "05".
    nam = HaiSo(ngay.nam);
  } else if (nam.size() < 4) {
    // Pads to four digits: year 987 becomes "0987".
    nam.insert(0, 4 - nam.size(), '0');
  }
  return HaiSo(ngay.ngay) + "/" + HaiSo(ngay.thang) + "/" + nam;
}

std::string Doc(std::string_view chu, Ngay* ngay) {
  static constexpr char kDang[] = "can viet ngay/thang/nam, vi du 05/03/24 hoac 05/03/2024";
  // Typed, the parts may be parted by '-' or '.' too, the same one each time: read as the
  // file's '/', by the file's own rule.
  std::string viet(BoKhoangTrang(chu));
  const std::size_t khac = viet.find_first_of("-.");
  if (khac != std::string::npos) {
    // Copied, not referenced: std::replace takes the old value by reference, and an alias into
    // viet would itself turn into '/' midway, leaving later separators unchanged.
    const char phanCach = viet[khac];
    // Mixed separators are refused: "5-3-24" becomes "5/3/24", but "5-3.24" and "5-3/24" fail.
    if (viet.find_first_of(phanCach == '-' ? "/." : "/-") != std::string::npos) return kDang;
    std::replace(viet.begin(), viet.end(), phanCach, '/');
  }
  const std::optional<NgayThang> doc = NgayThang::Doc(viet);
  if (!doc) return kDang;
  const Ngay lich{doc->ngay, doc->thang, doc->NamDayDu()};
  // *ngay is assigned only after this test, so a failed read leaves the caller's date untouched.
  if (!lich.CoThat()) return "khong co ngay nay tren lich";
  *ngay = lich;
  return "";
}

}  // namespace ngaythidau
