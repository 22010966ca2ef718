#include "tournament/DanhBaDoi.h"

#include <algorithm>
#include <utility>

#include "text/SoSanhTen.h"

namespace {

// ASCII is its own decomposition: most names, and most of a long season's cost
// (bench/README.md).
bool LaAscii(std::string_view ten) {
  return std::all_of(ten.begin(), ten.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

DanhBaDoi::DanhBaDoi(const std::vector<std::string_view>& tenDoi) {
  viTri_.reserve(tenDoi.size());
  for (std::size_t i = 0; i < tenDoi.size(); ++i) {
    std::string_view khoa = tenDoi[i];
    if (!LaAscii(khoa)) {
      auto phanTach = std::make_unique<std::string>();
      khoa = Khoa(khoa, phanTach.get());
      phanTach_.push_back(std::move(phanTach));
    }
    // emplace keeps the first of a name listed twice.
    viTri_.emplace(khoa, i);
  }
}

std::size_t DanhBaDoi::Tim(std::string_view ten) const {
  std::string phanTach;
  const auto it = viTri_.find(Khoa(ten, &phanTach));
  return it == viTri_.end() ? kKhongCo : it->second;
}

std::string_view DanhBaDoi::Khoa(std::string_view ten, std::string* phanTach) {
  if (LaAscii(ten)) return ten;
  // Valid UTF-8 is decomposed, so that both forms give one key; text that is not UTF-8 stays as
  // its bytes, which no decomposed text can equal since that is valid UTF-8.
  *phanTach = sosanh::DangPhanTach(ten);
  return *phanTach;
}
