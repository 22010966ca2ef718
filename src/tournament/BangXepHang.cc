#include "tournament/BangXepHang.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "table/Bang.h"
#include "table/HangBang.h"
#include "table/KhoiBang.h"
#include "text/DoRong.h"
#include "text/SoSanhTen.h"
#include "tournament/TinhDiem.h"

namespace {

constexpr std::size_t kKhongCo = SIZE_MAX;

constexpr std::string_view kTieuDe = "======= BANG XEP HANG CAC DOI BONG =======\n";
constexpr std::string_view kCotXepHang[] = {"HANG", "TEN DOI BONG", "TRAN",     "THANG",   "HOA",
                                            "THUA", "BAN THANG",    "BAN THUA", "HIEU SO", "DIEM"};
constexpr std::string_view kTieuDeKhongTinh = "\nCac tran dau khong duoc tinh:\n";
constexpr std::string_view kCotKhongTinh[] = {"DONG", "TRAN", "DOI 1", "DOI 2", "LY DO"};

// The place of the first listed team named `ten` (cungdoi::TheoTen), or kKhongCo.
std::size_t TimDoi(const std::vector<std::string_view>& tenDoi, std::string_view ten) {
  const sosanh::TenTimKiem tim(ten);
  for (std::size_t i = 0; i < tenDoi.size(); ++i) {
    if (tim.Khop(tenDoi[i])) return i;
  }
  return kKhongCo;
}

void CongTran(BangXepHang::Hang* doi, std::int32_t banThang, std::int32_t banThua) {
  ++doi->soTran;
  doi->banThang += banThang;
  doi->banThua += banThua;
  doi->diem += diem::DiemTran(banThang, banThua);
  if (banThang > banThua) {
    ++doi->thang;
  } else if (banThang == banThua) {
    ++doi->hoa;
  } else {
    ++doi->thua;
  }
}

// What orders the table, best first.
bool TruocTheoDiem(const BangXepHang::Hang& a, const BangXepHang::Hang& b) {
  if (a.diem != b.diem) return a.diem > b.diem;
  if (a.HieuSo() != b.HieuSo()) return a.HieuSo() > b.HieuSo();
  return a.banThang > b.banThang;
}

// The goal difference with its sign: "+3", "0", "-2".
std::string CoDau(std::int64_t so) { return (so > 0 ? "+" : "") + std::to_string(so); }

// A name as a cell shows it: a tab, which a terminal widens to its next stop, as one space, the
// one column the table counts for it.
std::string TrongO(std::string_view ten) {
  std::string o(ten);
  std::replace(o.begin(), o.end(), '\t', ' ');
  return o;
}

// A ruled table of the columns titled `tieuDe`, each as wide as its widest title or value, and
// the rows of `o`, its cells row after row.
void ThemBang(const std::string_view* tieuDe, std::size_t soCot, const std::vector<std::string>& o,
              KhoiBang& khoi) {
  std::vector<bang::Cot> cot(soCot);
  for (std::size_t c = 0; c < soCot; ++c) cot[c] = {tieuDe[c], bang::DoRong(tieuDe[c])};
  for (std::size_t i = 0; i < o.size(); ++i) {
    bang::Cot& cua = cot[i % soCot];
    cua.rong = std::max(cua.rong, bang::DoRong(o[i]));
  }
  const bang::BoCuc boCuc(cot.data(), soCot);
  boCuc.ThemDinhBang(khoi);
  for (std::size_t i = 0; i < o.size(); i += soCot) {
    HangBang hang(khoi, cot.data());
    for (std::size_t c = 0; c < soCot; ++c) hang.ThemO(o[i + c]);
    hang.KetThuc();
    khoi.ThemNguyenVan(boCuc.Vach());
  }
}

}  // namespace

std::string_view BangXepHang::MoTa(LyDo lyDo, KieuChu kieu) {
  // Each reason in both spellings, side by side.
  struct {
    std::string_view khongDau;
    std::string_view coDau;
  } constexpr kMoTa[] = {
      {"doi 1 khong co trong danh sach doi bong", "đội 1 không có trong danh sách đội bóng"},
      {"doi 2 khong co trong danh sach doi bong", "đội 2 không có trong danh sách đội bóng"},
      {"ca hai doi khong co trong danh sach doi bong",
       "cả hai đội không có trong danh sách đội bóng"},
      {"doi 1 va doi 2 la mot doi", "đội 1 và đội 2 là một đội"},
  };
  const auto& moTa = kMoTa[static_cast<std::size_t>(lyDo)];
  return kieu == KieuChu::kKhongDau ? moTa.khongDau : moTa.coDau;
}

BangXepHang::BangXepHang(std::vector<std::string_view> tenDoi, std::vector<Tran> tranDau)
    : tenDoi_(std::move(tenDoi)), tranDau_(std::move(tranDau)) {
  hang_.resize(tenDoi_.size());
  for (std::size_t i = 0; i < hang_.size(); ++i) hang_[i].doi = i;
  for (std::size_t k = 0; k < tranDau_.size(); ++k) {
    const Tran& tran = tranDau_[k];
    const std::size_t doi1 = TimDoi(tenDoi_, tran.doi1);
    const std::size_t doi2 = TimDoi(tenDoi_, tran.doi2);
    if (doi1 == kKhongCo || doi2 == kKhongCo) {
      khongTinh_.push_back({k, doi2 != kKhongCo   ? LyDo::kDoi1KhongCo
                               : doi1 != kKhongCo ? LyDo::kDoi2KhongCo
                                                  : LyDo::kHaiDoiKhongCo});
      continue;
    }
    if (doi1 == doi2) {
      khongTinh_.push_back({k, LyDo::kCungMotDoi});
      continue;
    }
    CongTran(&hang_[doi1], tran.ban1, tran.ban2);
    CongTran(&hang_[doi2], tran.ban2, tran.ban1);
  }
  // Stable: equal teams keep the list's order.
  std::stable_sort(hang_.begin(), hang_.end(), TruocTheoDiem);
  for (std::size_t i = 0; i < hang_.size(); ++i) {
    hang_[i].hang = i > 0 && !TruocTheoDiem(hang_[i - 1], hang_[i])
                        ? hang_[i - 1].hang
                        : static_cast<std::int32_t>(i + 1);
  }
}

BangXepHang BangXepHang::TuTep(const TepGiaiDau& tep) {
  std::vector<std::string_view> tenDoi;
  tenDoi.reserve(tep.SoDoiBong());
  for (std::size_t i = 0; i < tep.SoDoiBong(); ++i) tenDoi.push_back(tep.DoiThu(i).ten);
  std::vector<Tran> tranDau;
  tranDau.reserve(tep.SoTranDau());
  for (std::size_t k = 0; k < tep.SoTranDau(); ++k) {
    const TepGiaiDau::Tran tran = tep.TranThu(k);
    tranDau.push_back({tran.doi1, tran.doi2, tran.ban1, tran.ban2, tran.dong});
  }
  return BangXepHang(std::move(tenDoi), std::move(tranDau));
}

void BangXepHang::Ghi(std::ostream& ra) const {
  KhoiBang khoi;
  khoi.ThemNguyenVan(kTieuDe);
  std::vector<std::string> o;
  o.reserve(hang_.size() * std::size(kCotXepHang));
  for (const Hang& h : hang_) {
    o.insert(o.end(), {std::to_string(h.hang), TrongO(tenDoi_[h.doi]), std::to_string(h.soTran),
                       std::to_string(h.thang), std::to_string(h.hoa), std::to_string(h.thua),
                       std::to_string(h.banThang), std::to_string(h.banThua), CoDau(h.HieuSo()),
                       std::to_string(h.diem)});
  }
  ThemBang(kCotXepHang, std::size(kCotXepHang), o, khoi);
  if (!khongTinh_.empty()) {
    o.clear();
    for (const TranKhongTinh& k : khongTinh_) {
      const Tran& tran = tranDau_[k.tran];
      o.insert(o.end(), {std::to_string(tran.dong), std::to_string(k.tran + 1), TrongO(tran.doi1),
                         TrongO(tran.doi2), std::string(MoTa(k.lyDo, KieuChu::kKhongDau))});
    }
    khoi.ThemNguyenVan(kTieuDeKhongTinh);
    ThemBang(kCotKhongTinh, std::size(kCotKhongTinh), o, khoi);
  }
  khoi.GhiRa(ra);
}
