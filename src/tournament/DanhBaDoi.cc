#include "tournament/DanhBaDoi.h"

#include <algorithm>

#include "text/SoSanhTen.h"

DanhBaDoi::DanhBaDoi(const std::vector<std::string_view>& tenDoi) {
  viTri_.reserve(tenDoi.size());
  // emplace keeps the first of a name listed twice.
  for (std::size_t i = 0; i < tenDoi.size(); ++i) viTri_.emplace(Khoa(tenDoi[i]), i);
}

std::size_t DanhBaDoi::Tim(std::string_view ten) const {
  const auto it = viTri_.find(Khoa(ten));
  return it == viTri_.end() ? kKhongCo : it->second;
}

// Valid UTF-8 is decomposed, so that both forms give one key; text that is not UTF-8 stays as
// its bytes, which no decomposed text can equal since that is valid UTF-8.
std::string DanhBaDoi::Khoa(std::string_view ten) {
  // ASCII is its own decomposition: most names, and the long seasons' cost (bench/README.md).
  const bool ascii = std::all_of(ten.begin(), ten.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  return ascii ? std::string(ten) : sosanh::DangPhanTach(ten);
}
