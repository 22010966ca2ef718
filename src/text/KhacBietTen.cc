#include "text/KhacBietTen.h"

#include "text/SoSanhTen.h"

namespace {

bool LaKhoangTrang(char c) { return c == ' ' || c == '\t'; }

std::string ChuThuong(std::string_view chu) {
  std::string ra(chu);
  for (char& c : ra) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return ra;
}

}  // namespace

KhacBietTen::KhacBietTen(std::string_view ten) : ten_(ten) {
  const std::string_view gon = BoKhoangTrangBien(ten);
  dang_[static_cast<std::size_t>(Muc::kKhoangTrangBien)] = std::string(gon);
  // Equal exactly when the two are the same text in another Unicode form.
  dang_[static_cast<std::size_t>(Muc::kDangUnicode)] = sosanh::DangPhanTach(gon);
  dang_[static_cast<std::size_t>(Muc::kChuHoa)] = ChuThuong(gon);
  dang_[static_cast<std::size_t>(Muc::kDau)] = ChuThuong(sosanh::BoDau(gon));
}

std::optional<KhacBietTen::Muc> KhacBietTen::SoVoi(const KhacBietTen& khac) const {
  for (std::size_t muc = 0; muc < kSoMuc; ++muc) {
    if (dang_[muc] == khac.dang_[muc]) return static_cast<Muc>(muc);
  }
  return std::nullopt;
}

std::optional<KhacBietTen::GoiY> KhacBietTen::TimTrong(
    const std::vector<KhacBietTen>& ungVien) const {
  for (std::size_t muc = 0; muc < kSoMuc; ++muc) {
    for (std::size_t thu = 0; thu < ungVien.size(); ++thu) {
      if (ungVien[thu].dang_[muc] == dang_[muc]) return GoiY{thu, static_cast<Muc>(muc)};
    }
  }
  return std::nullopt;
}

std::string KhacBietTen::MoTa(Muc muc) const {
  static const char* const kKhac[kSoMuc] = {"", "khac dang Unicode", "khac chu hoa, chu thuong",
                                            "khac dau"};
  std::string ra = MoTaKhoangTrangBien(ten_);
  const char* const khac = kKhac[static_cast<std::size_t>(muc)];
  if (*khac != '\0') ra += (ra.empty() ? "" : ", ") + std::string(khac);
  return ra;
}

std::string KhacBietTen::MoTaKhoangTrangBien(std::string_view ten) {
  const auto tenKhoang = [](char c) { return std::string(c == ' ' ? "dau cach" : "dau tab"); };
  std::string ra;
  if (!ten.empty() && LaKhoangTrang(ten.front())) ra = "co " + tenKhoang(ten.front()) + " o dau";
  if (!ten.empty() && LaKhoangTrang(ten.back())) {
    ra += (ra.empty() ? "co " : " va ") + tenKhoang(ten.back()) + " o cuoi";
  }
  return ra;
}

std::string_view KhacBietTen::BoKhoangTrangBien(std::string_view ten) {
  while (!ten.empty() && LaKhoangTrang(ten.front())) ten.remove_prefix(1);
  while (!ten.empty() && LaKhoangTrang(ten.back())) ten.remove_suffix(1);
  return ten;
}
