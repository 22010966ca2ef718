/*
 * Resolves the team names in the settings to places in the tournament's list, so that later
 * lookups are plain indexing. Khop handles groups first, then teams left without one, then
 * deductions, and stops at the first problem in that order, which need not be the lowest line
 * number. Names and reasons are kept as views into the rules, while per-team data sits in vectors
 * indexed by list place.
 */
#include "tournament/LuatXepHang.h"

#include <string>
#include <utility>

#include "text/HienThi.h"
#include "tournament/DanhBaDoi.h"

namespace {

std::string KhongCoTrongDanhSach(std::string_view ten) {
  return "doi \"" + hienthi::GiaTri(ten) + "\" khong co trong danh sach doi bong cua file giai dau";
}

}  // namespace

LuatXepHang::LuatXepHang(std::size_t soDoi) : bangCua_(soDoi, kKhongCoBang), truDiem_(soDoi) {}

std::optional<LoiDoc> LuatXepHang::Khop(const std::vector<std::string_view>& tenDoi,
                                        const LuatGiai& luat, LuatXepHang* ra) {
  const DanhBaDoi danhBa(tenDoi);
  // Filled aside and moved into *ra only at the end, so an early return cannot leave half-matched
  // rules behind.
  LuatXepHang moi(tenDoi.size());
  moi.thuTu_ = luat.thuTu;
  // The line of each team's group, to name it when the team comes again.
  std::vector<std::int64_t> dongBang(tenDoi.size(), 0);
  for (std::size_t b = 0; b < luat.bang.size(); ++b) {
    const LuatGiai::Bang& bang = luat.bang[b];
    for (std::size_t truoc = 0; truoc < b; ++truoc) {
      if (luat.bang[truoc].ten == bang.ten) {
        return LoiDoc{bang.dong, "bang \"" + hienthi::GiaTri(bang.ten) + "\" da co o dong " +
                                     std::to_string(luat.bang[truoc].dong)};
      }
    }
    moi.tenBang_.push_back(bang.ten);
    for (const std::string& ten : bang.doi) {
      const std::size_t doi = danhBa.Tim(ten);
      if (doi == DanhBaDoi::kKhongCo) return LoiDoc{bang.dong, KhongCoTrongDanhSach(ten)};
      // This also catches a team repeated within one group, since its place was marked the first
      // time.
      if (moi.bangCua_[doi] != kKhongCoBang) {
        return LoiDoc{bang.dong, "doi \"" + hienthi::GiaTri(ten) + "\" da co trong bang \"" +
                                     hienthi::GiaTri(moi.tenBang_[moi.bangCua_[doi]]) +
                                     "\" (dong " + std::to_string(dongBang[doi]) +
                                     "); moi doi chi o mot bang"};
      }
      // b is also the group's index in tenBang_, because each pass of the loop adds exactly one
      // name there.
      moi.bangCua_[doi] = b;
      dongBang[doi] = bang.dong;
    }
  }
  if (!luat.bang.empty()) {
    for (std::size_t i = 0; i < tenDoi.size(); ++i) {
      // A repeated name resolves to a single place. If places 2 and 6 hold the same name and Tim
      // gives 2, place 6 is skipped here instead of being reported as a team without a group.
      if (moi.bangCua_[i] == kKhongCoBang && danhBa.Tim(tenDoi[i]) == i) {
        moi.khongCoBang_.push_back(i);
      }
    }
  }
  for (const LuatGiai::TruDiem& tru : luat.truDiem) {
    const std::size_t doi = danhBa.Tim(tru.doi);
    if (doi == DanhBaDoi::kKhongCo) return LoiDoc{tru.dong, KhongCoTrongDanhSach(tru.doi)};
    // A team may have several deductions; each is kept apart with its own reason.
    moi.truDiem_[doi].push_back({tru.diem, tru.lyDo});
  }
  *ra = std::move(moi);
  return std::nullopt;
}

std::int64_t LuatXepHang::TongTruDiem(std::size_t doi) const {
  // Summed in 64 bits, as several 32-bit deductions together could exceed 32 bits.
  std::int64_t tong = 0;
  for (const TruDiem& tru : truDiem_[doi]) tong += tru.diem;
  return tong;
}

void LuatXepHang::GhiCanhBao(const std::vector<std::string_view>& tenDoi, std::ostream& ra) const {
  for (std::size_t doi : khongCoBang_) {
    ra << "Canh bao: doi \"" << hienthi::GiaTri(tenDoi[doi])
       << "\" khong o bang nao trong CaiDat.txt: cac tran cua doi nay khong duoc tinh vao bang "
          "nao\n";
  }
}
