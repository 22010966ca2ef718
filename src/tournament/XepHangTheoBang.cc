/*
 * Shares a competition's teams and matches out among its tables, then writes them as one text. The
 * constructor does all the sorting out, and the other methods only read what it stored. Without
 * groups everything goes into `bang_[0]` and the other lists stay empty, so the readers test
 * `TenBang().empty()` again to know where to look. With groups, `tranDau_` keeps every match, and
 * the lists of matches outside the tables refer to it by place.
 */
#include "tournament/XepHangTheoBang.h"

#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "table/Bang.h"
#include "table/KhoiBang.h"
#include "tournament/DanhBaDoi.h"

namespace {

constexpr std::string_view kTieuDe = "======= BANG XEP HANG CAC DOI BONG =======\n";
constexpr std::string_view kTieuDeGiuaBang =
    "\nCac tran giua cac bang (khong tinh vao bang nao):\n";
constexpr std::string_view kCotGiuaBang[] = {"DONG", "TRAN", "DOI 1", "DOI 2", "TI SO", "BANG"};

}  // namespace

XepHangTheoBang::XepHangTheoBang(const std::vector<std::string_view>& tenDoi,
                                 std::vector<BangXepHang::Tran> tranDau, const LuatXepHang& luat)
    : luat_(luat) {
  if (luat.TenBang().empty()) {
    std::vector<std::vector<LuatXepHang::TruDiem>> truDiem(tenDoi.size());
    for (std::size_t i = 0; i < tenDoi.size(); ++i) truDiem[i] = luat.TruDiemCua(i);
    bang_.emplace_back(tenDoi, std::move(tranDau), luat.ThuTu(), std::move(truDiem));
    return;
  }
  tranDau_ = std::move(tranDau);
  const std::size_t soBang = luat.TenBang().size();
  std::vector<std::vector<std::string_view>> tenTrongBang(soBang);
  std::vector<std::vector<std::vector<LuatXepHang::TruDiem>>> truDiem(soBang);
  // Names and deductions are pushed together, so a team has the same place in both lists of its
  // group. That place differs from `i`, which `luat` expects.
  for (std::size_t i = 0; i < tenDoi.size(); ++i) {
    const std::size_t b = luat.BangCua(i);
    if (b == LuatXepHang::kKhongCoBang) continue;
    tenTrongBang[b].push_back(tenDoi[i]);
    truDiem[b].push_back(luat.TruDiemCua(i));
  }
  const DanhBaDoi danhBa(tenDoi);
  std::vector<std::vector<BangXepHang::Tran>> tranTrongBang(soBang);
  for (std::size_t k = 0; k < tranDau_.size(); ++k) {
    const BangXepHang::Tran& tran = tranDau_[k];
    const std::size_t doi1 = danhBa.Tim(tran.doi1);
    const std::size_t doi2 = danhBa.Tim(tran.doi2);
    // Must come first: the branches below look up groups by `doi1` and `doi2`, which need to be
    // places in the list.
    if (const std::optional<BangXepHang::LyDo> lyDo = BangXepHang::KhongTinhVi(doi1, doi2)) {
      // `k` counts over all matches, not within a group, so it stays a valid index into
      // `tranDau_`.
      khongTinh_.push_back({k, *lyDo});
    } else if (luat.BangCua(doi1) == luat.BangCua(doi2) &&
               luat.BangCua(doi1) != LuatXepHang::kKhongCoBang) {
      tranTrongBang[luat.BangCua(doi1)].push_back(tran);
    } else {
      giuaBang_.push_back({k, luat.BangCua(doi1), luat.BangCua(doi2)});
    }
  }
  bang_.reserve(soBang);
  // Tables are built in group order, even for a group with no teams, so that `bang_[b]` belongs to
  // `TenBang()[b]`.
  for (std::size_t b = 0; b < soBang; ++b) {
    bang_.emplace_back(std::move(tenTrongBang[b]), std::move(tranTrongBang[b]), luat.ThuTu(),
                       std::move(truDiem[b]));
  }
}

XepHangTheoBang XepHangTheoBang::TuTep(const TepGiaiDau& tep, const LuatXepHang& luat) {
  std::vector<std::string_view> tenDoi;
  tenDoi.reserve(tep.SoDoiBong());
  for (std::size_t i = 0; i < tep.SoDoiBong(); ++i) tenDoi.push_back(tep.DoiThu(i).ten);
  return XepHangTheoBang(tenDoi, BangXepHang::CacTranCua(tep), luat);
}

const std::vector<BangXepHang::TranKhongTinh>& XepHangTheoBang::CacTranKhongTinh() const {
  return luat_.TenBang().empty() ? bang_[0].CacTranKhongTinh() : khongTinh_;
}

void XepHangTheoBang::Ghi(std::ostream& ra) const {
  if (luat_.TenBang().empty()) {
    bang_[0].Ghi(ra);
    return;
  }
  KhoiBang khoi;
  khoi.ThemNguyenVan(kTieuDe);
  for (std::size_t b = 0; b < bang_.size(); ++b) {
    khoi.ThemNguyenVan((b > 0 ? "\nBang " : "Bang ") + std::string(TenBang()[b]) + ":\n");
    bang_[b].ThemVao(khoi);
  }
  if (!giuaBang_.empty()) {
    const auto tenBang = [this](std::size_t b) {
      return b == LuatXepHang::kKhongCoBang ? std::string("(khong co bang)")
                                            : std::string(TenBang()[b]);
    };
    std::vector<std::string> o;
    for (const TranGiuaBang& g : giuaBang_) {
      const BangXepHang::Tran& tran = tranDau_[g.tran];
      // Cells lie flat, row after row, six per match in the order of `kCotGiuaBang`: two matches
      // give 12 cells. The place is kept from 0 but shown from 1.
      o.insert(o.end(),
               {std::to_string(tran.dong), std::to_string(g.tran + 1), std::string(tran.doi1),
                std::string(tran.doi2), std::to_string(tran.ban1) + ":" + std::to_string(tran.ban2),
                tenBang(g.bang1) + " - " + tenBang(g.bang2)});
    }
    khoi.ThemNguyenVan(kTieuDeGiuaBang);
    bang::ThemBangTheoO(kCotGiuaBang, std::size(kCotGiuaBang), o, khoi);
  }
  BangXepHang::ThemTranKhongTinh(tranDau_, khongTinh_, khoi);
  khoi.GhiRa(ra);
}
