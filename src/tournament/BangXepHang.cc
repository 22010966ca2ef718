/*
 * Builds a league table from team names and matches, and writes it as text. The constructor
 * resolves both names of each match, counts it or sets it aside with a reason, then has
 * xephang::Xep order the teams. From then on hang_ is in ranking order while tenDoi_ and truDiem_
 * stay in list order, so a row's doi is the way back to its name and deductions. The notes on tied
 * teams read hang_ by position, which is why they depend on that final order.
 */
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
#include "tournament/DanhBaDoi.h"
#include "tournament/TinhDiem.h"

namespace {

constexpr std::string_view kTieuDe = "======= BANG XEP HANG CAC DOI BONG =======\n";
constexpr std::string_view kCotXepHang[] = {"HANG", "TEN DOI BONG", "TRAN",     "THANG",   "HOA",
                                            "THUA", "BAN THANG",    "BAN THUA", "HIEU SO", "DIEM"};
constexpr std::string_view kCotTruDiem = "TRU DIEM";
constexpr std::string_view kTieuDeKhongTinh = "\nCac tran dau khong duoc tinh:\n";
constexpr std::string_view kCotKhongTinh[] = {"DONG", "TRAN", "DOI 1", "DOI 2", "LY DO"};

// Adds one match to one team's row, seen from that team's side; the constructor calls it twice
// with the goals swapped. A 2-1 match gives the first team 2 for, 1 against and a win, and the
// second 1 for, 2 against and a loss.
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

// The goal difference with its sign: "+3", "0", "-2".
std::string CoDau(std::int64_t so) { return (so > 0 ? "+" : "") + std::to_string(so); }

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
  // The reason's numeric value is the row number, so the rows must keep the order of LyDo's
  // values.
  const auto& moTa = kMoTa[static_cast<std::size_t>(lyDo)];
  return kieu == KieuChu::kKhongDau ? moTa.khongDau : moTa.coDau;
}

std::string_view BangXepHang::TenTieuChi(xephang::TieuChi tieuChi, KieuChu kieu) {
  struct {
    std::string_view khongDau;
    std::string_view coDau;
  } constexpr kTen[] = {
      {"hieu so", "hiệu số"},
      {"ban thang", "bàn thắng"},
      {"diem doi dau", "điểm đối đầu"},
      {"hieu so doi dau", "hiệu số đối đầu"},
      {"ban thang doi dau", "bàn thắng đối đầu"},
  };
  // Indexed by the value of the criterion, as in MoTa: a new or moved TieuChi value needs its row
  // in the same place.
  const auto& ten = kTen[static_cast<std::size_t>(tieuChi)];
  return kieu == KieuChu::kKhongDau ? ten.khongDau : ten.coDau;
}

std::string_view BangXepHang::TieuDeGhiChu(xephang::ThuTu thuTu, KieuChu kieu) {
  const bool khongDau = kieu == KieuChu::kKhongDau;
  switch (thuTu) {
    case xephang::ThuTu::kHieuSo:
      // Goes on to the return after the switch, which holds the heading for this order.
      break;
    case xephang::ThuTu::kHieuSoRoiDoiDau:
      return khongDau ? "Cac doi bang diem (xep theo hieu so, ban thang, roi doi dau):"
                      : "Các đội bằng điểm (xếp theo hiệu số, bàn thắng, rồi đối đầu):";
    case xephang::ThuTu::kDoiDau:
      return khongDau ? "Cac doi bang diem (xep theo doi dau, roi hieu so, ban thang):"
                      : "Các đội bằng điểm (xếp theo đối đầu, rồi hiệu số, bàn thắng):";
  }
  return khongDau ? "Cac doi bang diem (xep theo hieu so, roi ban thang):"
                  : "Các đội bằng điểm (xếp theo hiệu số, rồi bàn thắng):";
}

// Joins a team's deductions with semicolons: two of 3 and 1 points read "tru 3 diem: ...; tru 1
// diem: ...". Empty when it has none. `doi` is a place in the team list, not a rank.
std::string BangXepHang::GhiChuTruDiem(std::size_t doi, KieuChu kieu) const {
  const bool khongDau = kieu == KieuChu::kKhongDau;
  std::string chu;
  for (const LuatXepHang::TruDiem& tru : truDiem_[doi]) {
    if (!chu.empty()) chu += "; ";
    chu += khongDau ? "tru " : "trừ ";
    chu += std::to_string(tru.diem);
    chu += khongDau ? " diem: " : " điểm: ";
    chu += tru.lyDo;
  }
  return chu;
}

// Team names are kept as views, so the text behind them must outlive this object.
BangXepHang::BangXepHang(std::vector<std::string_view> tenDoi, std::vector<Tran> tranDau,
                         xephang::ThuTu thuTu,
                         std::vector<std::vector<LuatXepHang::TruDiem>> truDiem)
    : tenDoi_(std::move(tenDoi)),
      tranDau_(std::move(tranDau)),
      thuTu_(thuTu),
      truDiem_(std::move(truDiem)) {
  // The deductions given may cover fewer teams than the list; after this each team has an entry,
  // empty if need be, and truDiem_ can be indexed by team.
  truDiem_.resize(tenDoi_.size());
  std::vector<Hang> theoDanhSach(tenDoi_.size(), Hang{});
  for (std::size_t i = 0; i < theoDanhSach.size(); ++i) {
    theoDanhSach[i].doi = i;
    for (const LuatXepHang::TruDiem& tru : truDiem_[i]) theoDanhSach[i].truDiem += tru.diem;
    // Match points are added on top of this, so a team with 3 points deducted starts at -3 and is
    // ranked on its net points.
    theoDanhSach[i].diem = -theoDanhSach[i].truDiem;
  }
  const DanhBaDoi danhBa(tenDoi_);
  std::vector<xephang::TranTinh> tranTinh;
  for (std::size_t k = 0; k < tranDau_.size(); ++k) {
    const Tran& tran = tranDau_[k];
    const std::size_t doi1 = danhBa.Tim(tran.doi1);
    const std::size_t doi2 = danhBa.Tim(tran.doi2);
    // A match left out changes no row and never reaches tranTinh, so it has no part in the ranking
    // either. Its index is kept to find it again in tranDau_.
    if (const std::optional<LyDo> lyDo = KhongTinhVi(doi1, doi2)) {
      khongTinh_.push_back({k, *lyDo});
      continue;
    }
    CongTran(&theoDanhSach[doi1], tran.ban1, tran.ban2);
    CongTran(&theoDanhSach[doi2], tran.ban2, tran.ban1);
    tranTinh.push_back({doi1, doi2, tran.ban1, tran.ban2, diem::DiemTran(tran.ban1, tran.ban2),
                        diem::DiemTran(tran.ban2, tran.ban1)});
  }
  std::vector<xephang::ChiSo> chiSo;
  chiSo.reserve(theoDanhSach.size());
  // Kept in list order, because the team numbers in tranTinh and in the result are places in that
  // list.
  for (const Hang& h : theoDanhSach) chiSo.push_back({h.diem, h.banThang, h.banThua});
  xephang::KetQua xep = xephang::Xep(chiSo, tranTinh, thuTu_);
  hang_.reserve(theoDanhSach.size());
  for (std::size_t i = 0; i < xep.thuTu.size(); ++i) {
    // xep.thuTu holds list places in ranking order: with 2, 0, 1 the third team listed becomes the
    // first row. The rank comes separately, since level teams can share one.
    hang_.push_back(theoDanhSach[xep.thuTu[i]]);
    hang_.back().hang = xep.hang[i];
  }
  nhom_ = std::move(xep.nhom);
}

std::optional<BangXepHang::LyDo> BangXepHang::KhongTinhVi(std::size_t doi1, std::size_t doi2) {
  // Missing teams are looked for before equal ones: two unknown names both give kKhongCo and would
  // otherwise be reported as one team.
  if (doi1 == DanhBaDoi::kKhongCo || doi2 == DanhBaDoi::kKhongCo) {
    // At least one team is missing here, so finding team 2 means that team 1 is the missing one,
    // and the reverse; the last case is both.
    return doi2 != DanhBaDoi::kKhongCo   ? LyDo::kDoi1KhongCo
           : doi1 != DanhBaDoi::kKhongCo ? LyDo::kDoi2KhongCo
                                         : LyDo::kHaiDoiKhongCo;
  }
  if (doi1 == doi2) return LyDo::kCungMotDoi;
  return std::nullopt;
}

const std::vector<LuatXepHang::TruDiem>& BangXepHang::TruDiemCua(std::size_t doi) const {
  return truDiem_[doi];
}

// Keeps the file's order, since ThemTranKhongTinh prints a match's place in this list as its
// number.
std::vector<BangXepHang::Tran> BangXepHang::CacTranCua(const TepGiaiDau& tep) {
  std::vector<Tran> tranDau;
  tranDau.reserve(tep.SoTranDau());
  for (std::size_t k = 0; k < tep.SoTranDau(); ++k) {
    const TepGiaiDau::Tran tran = tep.TranThu(k);
    tranDau.push_back({tran.doi1, tran.doi2, tran.ban1, tran.ban2, tran.dong});
  }
  return tranDau;
}

BangXepHang BangXepHang::TuTep(const TepGiaiDau& tep) {
  std::vector<std::string_view> tenDoi;
  tenDoi.reserve(tep.SoDoiBong());
  for (std::size_t i = 0; i < tep.SoDoiBong(); ++i) tenDoi.push_back(tep.DoiThu(i).ten);
  return BangXepHang(std::move(tenDoi), CacTranCua(tep));
}

void BangXepHang::ThemVao(KhoiBang& khoi) const {
  bool coTruDiem = false;
  // The deduction column is shown only when some team's total is not zero.
  for (const Hang& h : hang_) coTruDiem = coTruDiem || h.truDiem != 0;
  std::vector<std::string> o;
  o.reserve(hang_.size() * (std::size(kCotXepHang) + 1));
  for (const Hang& h : hang_) {
    // The cells form one flat list, row after row, so each row must add exactly one cell per
    // heading, in the order of kCotXepHang: ten, or eleven with the deductions. One more or fewer
    // would shift the cells after it.
    o.insert(o.end(), {std::to_string(h.hang), std::string(tenDoi_[h.doi]),
                       std::to_string(h.soTran), std::to_string(h.thang), std::to_string(h.hoa),
                       std::to_string(h.thua), std::to_string(h.banThang),
                       std::to_string(h.banThua), CoDau(h.HieuSo()), std::to_string(h.diem)});
    if (coTruDiem) o.push_back(GhiChuTruDiem(h.doi, KieuChu::kKhongDau));
  }
  if (coTruDiem) {
    std::vector<std::string_view> cot(std::begin(kCotXepHang), std::end(kCotXepHang));
    cot.push_back(kCotTruDiem);
    bang::ThemBangTheoO(cot.data(), cot.size(), o, khoi);
  } else {
    bang::ThemBangTheoO(kCotXepHang, std::size(kCotXepHang), o, khoi);
  }
  if (CoGhiChuNhom()) {
    khoi.ThemNguyenVan("\n");
    khoi.ThemNguyenVan(TieuDeGhiChu(thuTu_, KieuChu::kKhongDau));
    khoi.ThemNguyenVan("\n");
    for (const xephang::NhomBangDiem& nhom : nhom_) {
      khoi.ThemNguyenVan("- " + GhiChuNhom(nhom, KieuChu::kKhongDau) + "\n");
    }
  }
}

// Each k.tran is an index into `tranDau`, so both lists must belong together. It is printed one
// higher, the match at index 0 as 1. With nothing left out, not even the heading is written.
void BangXepHang::ThemTranKhongTinh(const std::vector<Tran>& tranDau,
                                    const std::vector<TranKhongTinh>& khongTinh, KhoiBang& khoi) {
  if (khongTinh.empty()) return;
  std::vector<std::string> o;
  for (const TranKhongTinh& k : khongTinh) {
    const Tran& tran = tranDau[k.tran];
    o.insert(o.end(),
             {std::to_string(tran.dong), std::to_string(k.tran + 1), std::string(tran.doi1),
              std::string(tran.doi2), std::string(MoTa(k.lyDo, KieuChu::kKhongDau))});
  }
  khoi.ThemNguyenVan(kTieuDeKhongTinh);
  bang::ThemBangTheoO(kCotKhongTinh, std::size(kCotKhongTinh), o, khoi);
}

void BangXepHang::Ghi(std::ostream& ra) const {
  KhoiBang khoi;
  khoi.ThemNguyenVan(kTieuDe);
  ThemVao(khoi);
  ThemTranKhongTinh(tranDau_, khongTinh_, khoi);
  khoi.GhiRa(ra);
}

// Names the group, its points, the criteria that split it, then each run still level. For A, B and
// C on 7 points, split by goal difference with B and C still level: "A, B, C (7 diem): tach theo
// hieu so; B, C bang nhau ...".
std::string BangXepHang::GhiChuNhom(const xephang::NhomBangDiem& nhom, KieuChu kieu) const {
  const bool khongDau = kieu == KieuChu::kKhongDau;
  std::string chu;
  for (std::size_t i = nhom.dau; i < nhom.dau + nhom.soDoi; ++i) {
    if (i > nhom.dau) chu += ", ";
    chu += tenDoi_[hang_[i].doi];
  }
  chu += " (" + std::to_string(hang_[nhom.dau].diem) + (khongDau ? " diem): " : " điểm): ");
  if (!nhom.tach.empty()) {
    chu += khongDau ? "tach theo " : "tách theo ";
    for (std::size_t k = 0; k < nhom.tach.size(); ++k) {
      if (k > 0) chu += ", ";
      chu += TenTieuChi(nhom.tach[k], kieu);
    }
  }
  // With no criteria written, the first run has nothing before it to be parted from by a
  // semicolon.
  bool dauTien = nhom.tach.empty();
  const std::size_t cuoi = nhom.dau + nhom.soDoi;
  for (std::size_t i = nhom.dau; i < cuoi;) {
    // Finds the run of rows sharing a rank, [i, j): ranks 1, 2, 2 give runs of one and two. A run
    // of one is a team already separated, and adds nothing.
    std::size_t j = i + 1;
    while (j < cuoi && hang_[j].hang == hang_[i].hang) ++j;
    if (j - i >= 2) {
      if (!dauTien) chu += "; ";
      dauTien = false;
      // All of them need not be named again.
      for (std::size_t k = i; k < j && j - i < nhom.soDoi; ++k) {
        chu += tenDoi_[hang_[k].doi];
        chu += k + 1 < j ? ", " : " ";
      }
      chu += khongDau ? "bang nhau sau moi chi so: boc tham hoac theo dieu le"
                      : "bằng nhau sau mọi chỉ số: bốc thăm hoặc theo điều lệ";
    }
    i = j;
  }
  return chu;
}
