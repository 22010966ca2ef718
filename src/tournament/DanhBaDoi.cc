#include "tournament/DanhBaDoi.h"

#include <algorithm>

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
      // Valid UTF-8 is decomposed, so that both forms give one key; text that is not UTF-8
      // stays as its bytes, which no decomposed text can equal since that is valid UTF-8.
      phanTach_.push_back(std::make_unique<const std::string>(sosanh::DangPhanTach(khoa)));
      khoa = *phanTach_.back();
    }
    // emplace keeps the first of a name listed twice.
    viTri_.emplace(khoa, i);
  }
}

std::size_t DanhBaDoi::Tim(std::string_view ten) const {
  const auto it = LaAscii(ten) ? viTri_.find(ten) : viTri_.find(sosanh::DangPhanTach(ten));
  return it == viTri_.end() ? kKhongCo : it->second;
}
