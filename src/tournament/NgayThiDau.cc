#include "tournament/NgayThiDau.h"

#include <cstdio>
#include <vector>

namespace ngaythidau {
namespace {

bool LaChuSo(char c) { return c >= '0' && c <= '9'; }

std::string_view BoKhoangTrang(std::string_view chu) {
  const std::size_t dau = chu.find_first_not_of(" \t");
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
  if (chu.size() < 5 || chu[chu.size() - 5] != '/') return KieuNam::kHaiSo;
  for (std::size_t i = chu.size() - 4; i < chu.size(); ++i) {
    if (!LaChuSo(chu[i])) return KieuNam::kHaiSo;
  }
  return KieuNam::kBonSo;
}

std::string Viet(const Ngay& ngay, KieuNam kieu) {
  std::string nam = std::to_string(ngay.nam);
  if (kieu == KieuNam::kHaiSo) {
    nam = HaiSo(ngay.nam);
  } else if (nam.size() < 4) {
    nam.insert(0, 4 - nam.size(), '0');
  }
  return HaiSo(ngay.ngay) + "/" + HaiSo(ngay.thang) + "/" + nam;
}

std::string Doc(std::string_view chu, Ngay* ngay) {
  static constexpr char kDang[] = "can viet ngay/thang/nam, vi du 05/03/24 hoac 05/03/2024";
  chu = BoKhoangTrang(chu);
  // The three runs of digits and what parts them.
  std::vector<std::string_view> phan;
  char phanCach = '\0';
  std::size_t i = 0;
  while (i < chu.size()) {
    std::size_t j = i;
    while (j < chu.size() && LaChuSo(chu[j])) ++j;
    if (j == i) return kDang;
    phan.push_back(chu.substr(i, j - i));
    if (j == chu.size()) break;
    if (phanCach == '\0') phanCach = chu[j];
    if (chu[j] != phanCach || (phanCach != '/' && phanCach != '-' && phanCach != '.')) {
      return kDang;
    }
    i = j + 1;
    if (i == chu.size()) return kDang;
  }
  if (phan.size() != 3 || phan[0].size() > 2 || phan[1].size() > 2 ||
      (phan[2].size() != 2 && phan[2].size() != 4)) {
    return kDang;
  }
  Ngay doc{std::stoi(std::string(phan[0])), std::stoi(std::string(phan[1])),
           std::stoi(std::string(phan[2]))};
  if (phan[2].size() == 2) doc.nam += 2000;
  if (!doc.CoThat()) return "khong co ngay nay tren lich";
  *ngay = doc;
  return "";
}

}  // namespace ngaythidau
