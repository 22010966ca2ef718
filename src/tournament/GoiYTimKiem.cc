#include "tournament/GoiYTimKiem.h"

#include <algorithm>
#include <optional>
#include <string>

#include "text/HienThi.h"

GoiYTimKiem::GoiYTimKiem(std::string_view tenGo) : tenGo_(tenGo) {}

void GoiYTimKiem::Xet(std::string_view ten, std::string_view doi) {
  const std::optional<KhacBietTen::KhacBiet> khacBiet = tenGo_.SoVoi(ten);
  // The same bytes would have been found.
  if (!khacBiet || *khacBiet == 0) return;
  // After the last one kept, unless nearer than some.
  const auto sau = std::upper_bound(
      ganNhat_.begin(), ganNhat_.end(), *khacBiet,
      [](KhacBietTen::KhacBiet k, const UngVien& ungVien) { return k < ungVien.khacBiet; });
  if (sau == ganNhat_.end() && ganNhat_.size() == kSoToiDa) return;
  ganNhat_.insert(sau, UngVien{*khacBiet, ten, doi});
  if (ganNhat_.size() > kSoToiDa) ganNhat_.pop_back();
}

void GoiYTimKiem::Ghi(std::ostream& ra) const {
  if (tenGo_.Ten().empty()) return;
  const std::string hienThi = hienthi::GiaTri(tenGo_.Ten());
  if (hienThi != tenGo_.Ten()) ra << "Ten da go: \"" << hienThi << "\"\n";
  for (const UngVien& ungVien : ganNhat_) {
    ra << "Goi y: \"" << hienthi::GiaTriKhacVoi(ungVien.ten, tenGo_.Ten()) << '"';
    if (!ungVien.doi.empty()) ra << " (doi " << hienthi::GiaTri(ungVien.doi) << ')';
    // Said of the name suggested: its own spaces at the ends, the characters it holds unseen.
    ra << ": " << KhacBietTen(ungVien.ten).MoTa(tenGo_, ungVien.khacBiet) << '\n';
  }
}
