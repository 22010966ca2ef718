#include "tournament/CanhBaoTranDau.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/KiemTraGiaiDau.h"
#include "records/LoiDoc.h"
#include "text/HienThi.h"
#include "text/KhacBietTen.h"
#include "text/Utf8.h"
#include "tournament/CungDoi.h"
#include "tournament/DanhBaDoi.h"
#include "tournament/NgayThang.h"
#include "tournament/TinhDiem.h"

namespace canhbao {
namespace {

int ViTriCauLacBo(std::string_view ten) {
  for (std::size_t i = 0; i < diem::kCauLacBo.size(); ++i) {
    if (cungdoi::TheoDiem(ten, diem::kCauLacBo[i])) return static_cast<int>(i);
  }
  return -1;
}

constexpr char kKhongCo[] = " khong co trong danh sach doi bong";

// The listed team names, made once for all the hints of a check, and only if one is needed.
class DoanTenDoi {
 public:
  explicit DoanTenDoi(const TepGiaiDau& tep) : tep_(tep) {}

  // For a match's team name `ten` that no team has: `ten` as the warning shows it (so that it
  // does not look like the listed name it differs from), then which listed name it may mean and
  // how they differ, in parentheses.
  std::string Doan(std::string_view ten, std::string_view* goiY) {
    if (doi_.empty()) {
      doi_.reserve(tep_.SoDoiBong());
      for (std::size_t i = 0; i < tep_.SoDoiBong(); ++i) doi_.emplace_back(tep_.DoiThu(i).ten);
    }
    const KhacBietTen cuaTen(ten);
    const std::optional<KhacBietTen::GanNhat> giong = cuaTen.TimTrong(doi_);
    if (!giong) return TrongNgoac(ten) + kKhongCo + " (go sai ten, hay thieu doi trong danh sach?)";
    const std::string_view tenDoi = doi_[giong->thu].Ten();
    *goiY = tenDoi;
    std::string khac = cuaTen.MoTa(doi_[giong->thu], giong->khacBiet);
    if (!khac.empty()) khac += "; ";
    return '"' + hienthi::GiaTriKhacVoi(ten, tenDoi) + '"' + kKhongCo + " (" + khac + "co phai \"" +
           hienthi::GiaTriKhacVoi(tenDoi, ten) + "\"?)";
  }

 private:
  const TepGiaiDau& tep_;
  std::vector<KhacBietTen> doi_;
};

// The first listed team whose name is `ten` in another Unicode form only: the standings and the
// searches take them as one (cungdoi::TheoTen), the points of the clubs do not.
std::optional<std::size_t> CungTenKhacDang(const TepGiaiDau& tep, std::string_view ten) {
  for (std::size_t i = 0; i < tep.SoDoiBong(); ++i) {
    if (cungdoi::TheoTen(ten, tep.DoiThu(i).ten)) return i;
  }
  return std::nullopt;
}

// The day of a match for comparing: its value when it is a date, else its text as written.
struct NgayTran {
  std::optional<NgayThang> ngay;
  std::string_view chu;
  bool operator==(const NgayTran& khac) const {
    if (ngay && khac.ngay) return ngay->GiaTri() == khac.ngay->GiaTri();
    return !ngay && !khac.ngay && chu == khac.chu;
  }
};

// A match as a repeat is found: its day, and its two teams by their keys as the standings
// compare names (DanhBaDoi::Khoa), the smaller first.
struct KhoaTran {
  const NgayTran* ngay;
  std::string_view doi[2];

  bool operator==(const KhoaTran& khac) const {
    return *ngay == *khac.ngay && doi[0] == khac.doi[0] && doi[1] == khac.doi[1];
  }
};

struct BamKhoaTran {
  std::size_t operator()(const KhoaTran& k) const {
    const std::hash<std::string_view> bam;
    const std::size_t ngay =
        k.ngay->ngay ? std::hash<std::int32_t>()(k.ngay->ngay->GiaTri()) : bam(k.ngay->chu);
    return (ngay * 31 + bam(k.doi[0])) * 31 + bam(k.doi[1]);
  }
};

// For each match, the place of the first match of the same day (by its value: "05/09/26" is
// "5/9/2026") between the same two teams in either order, as the standings take two names for
// one team: its own place when it is the first. Each match's key is hashed once and the matches
// put in order of their hashes, so that those of one key stand together: a long season costs
// little more per match than a short one, and nothing is allocated a match (a hash map's nodes,
// made and freed, were 40% of it).
std::vector<std::size_t> TranNhapLai(const TepGiaiDau& tep, const std::vector<NgayTran>& ngay) {
  const std::size_t soTran = tep.SoTranDau();
  // Sized once: the keys view these.
  std::vector<std::string> phanTach(2 * soTran);
  std::vector<KhoaTran> khoa(soTran);
  std::vector<std::pair<std::size_t, std::size_t>> theoBam(soTran);  // (hash, match)
  for (std::size_t k = 0; k < soTran; ++k) {
    const TepGiaiDau::Tran tran = tep.TranThu(k);
    std::string_view a = DanhBaDoi::Khoa(tran.doi1, &phanTach[2 * k]);
    std::string_view b = DanhBaDoi::Khoa(tran.doi2, &phanTach[2 * k + 1]);
    if (b < a) std::swap(a, b);
    khoa[k] = KhoaTran{&ngay[k], {a, b}};
    theoBam[k] = {BamKhoaTran()(khoa[k]), k};
  }
  // Within one hash, the matches in file order.
  std::sort(theoBam.begin(), theoBam.end());
  std::vector<std::size_t> lanDau(soTran);
  for (std::size_t i = 0; i < soTran;) {
    std::size_t het = i + 1;
    while (het < soTran && theoBam[het].first == theoBam[i].first) ++het;
    for (std::size_t j = i; j < het; ++j) {
      const std::size_t k = theoBam[j].second;
      lanDau[k] = k;
      for (std::size_t truoc = i; truoc < j; ++truoc) {
        if (khoa[theoBam[truoc].second] == khoa[k]) {
          lanDau[k] = lanDau[theoBam[truoc].second];
          break;
        }
      }
    }
    i = het;
  }
  return lanDau;
}

// The match date written as most of them are (of equally many ways, the first), those that show
// whether a small day has its 0 before those that do not; nothing when none is a date.
std::optional<NgayThang> KieuChung(const std::vector<NgayTran>& ngay) {
  // A style is whether a small day or month goes without its 0, and the year's digits (2 or 4):
  // counted once each, so that a long season is not compared date by date.
  std::size_t soTheoKieu[2][5] = {};
  const auto demKieu = [&](const NgayThang& n) -> std::size_t& {
    return soTheoKieu[n.CoDem() == NgayThang::Dem::kKhong ? 1 : 0][n.soChuNam];
  };
  for (const NgayTran& n : ngay) {
    if (n.ngay) ++demKieu(*n.ngay);
  }
  std::optional<NgayThang> chung;
  std::size_t nhieuNhat = 0;
  for (int roDem = 1; roDem >= 0 && !chung; --roDem) {
    for (const NgayTran& n : ngay) {
      if (!n.ngay || (n.ngay->CoDem() != NgayThang::Dem::kKhongRo) != (roDem == 1)) continue;
      if (demKieu(*n.ngay) > nhieuNhat) {
        chung = n.ngay;
        nhieuNhat = demKieu(*n.ngay);
      }
    }
  }
  return chung;
}

// The middle of the match days on the calendar (of two middle ones, the earlier), found in
// linear time for a long season: a day far from it is likely a slip of its year ("62" for "26").
std::optional<NgayThang> NgayGiua(const std::vector<NgayTran>& ngay) {
  std::vector<NgayThang> coThat;
  coThat.reserve(ngay.size());
  for (const NgayTran& n : ngay) {
    if (n.ngay && n.ngay->CoThat()) coThat.push_back(*n.ngay);
  }
  if (coThat.empty()) return std::nullopt;
  const auto giua = coThat.begin() + static_cast<std::ptrdiff_t>((coThat.size() - 1) / 2);
  std::nth_element(coThat.begin(), giua, coThat.end(),
                   [](const NgayThang& a, const NgayThang& b) { return a.GiaTri() < b.GiaTri(); });
  return *giua;
}

// Whether `a` and `b` are more than a year apart: a year on is 10000 more in GiaTri, the same
// day and month, so a difference above that is a day past the anniversary.
bool CachHonMotNam(const NgayThang& a, const NgayThang& b) {
  return std::abs(a.GiaTri() - b.GiaTri()) > 10000;
}

// The date `kieu` would write 5 September of its year: a model for an unread date.
std::string ViDuTheoKieu(const NgayThang& kieu) {
  char chu[24];
  const bool khongDem = kieu.CoDem() == NgayThang::Dem::kKhong;
  std::snprintf(chu, sizeof chu, khongDem ? "5/9/%0*d" : "05/09/%0*d", int{kieu.soChuNam},
                kieu.nam);
  return chu;
}

}  // namespace

std::size_t XetTranDau(const TepGiaiDau& tep, bool coByteCao, const ThuTuTheoTen& thuTuTheoTen,
                       DanhSach* ds) {
  std::size_t soTranCauLacBo = 0;
  DoanTenDoi doanTen(tep);
  std::vector<NgayTran> ngay;
  ngay.reserve(tep.SoTranDau());
  for (std::size_t k = 0; k < tep.SoTranDau(); ++k) {
    const std::string_view chu = tep.TranThu(k).ngay;
    ngay.push_back(NgayTran{NgayThang::Doc(chu), chu});
  }
  const std::vector<std::size_t> lanDau = TranNhapLai(tep, ngay);
  const std::optional<NgayThang> kieuChung = KieuChung(ngay);
  const std::optional<NgayThang> ngayGiua = NgayGiua(ngay);
  for (std::size_t k = 0; k < tep.SoTranDau(); ++k) {
    const TepGiaiDau::Tran tran = tep.TranThu(k);
    const auto moTa = [k] { return "tran dau " + ChuSo(k + 1); };
    const std::string_view doi[2] = {tran.doi1, tran.doi2};
    if (!ngay[k].ngay) {
      // Free text everywhere ("Vong 1") is a file's choice; among dates it is a slip, which the
      // page and the latest day would put after every day.
      if (kieuChung && LaTrong(tran.ngay)) {
        ThemCanhBao(ds, tran.dong, moTa() + ": ngay de trong; co go thieu khong?");
      } else if (kieuChung) {
        ThemCanhBao(ds, tran.dong,
                    moTa() + ": ngay " + TrongNgoac(tran.ngay) +
                        " khong doc duoc (can viet ngay/thang/nam, vi du " +
                        ViDuTheoKieu(*kieuChung) + "); co go nham khong?");
      }
    } else if (!ngay[k].ngay->CoThat()) {
      ThemCanhBao(ds, tran.dong,
                  moTa() + ": ngay " + TrongNgoac(tran.ngay) +
                      " khong co tren lich (ngay/thang/nam); co go nham khong?");
    } else {
      if (!ngay[k].ngay->CungKieu(*kieuChung)) {
        ThemCanhBao(ds, tran.dong,
                    moTa() + ": ngay " + TrongNgoac(tran.ngay) + " viet kieu " +
                        ngay[k].ngay->Kieu() + ", cac tran khac viet kieu " + kieuChung->Kieu() +
                        "; co nen viet giong nhau khong?");
      }
      if (CachHonMotNam(*ngay[k].ngay, *ngayGiua)) {
        ThemCanhBao(ds, tran.dong,
                    moTa() + ": ngay " + TrongNgoac(tran.ngay) + " la " + ngay[k].ngay->DangViet() +
                        ", cach ngay giua cua cac tran (" + ngayGiua->DangViet() +
                        ") hon mot nam; co go nham nam khong?");
      }
    }
    if (lanDau[k] != k) {
      const TepGiaiDau::Tran truoc = tep.TranThu(lanDau[k]);
      ThemCanhBao(ds, tran.dong,
                  moTa() + ": trung voi tran dau " + ChuSo(lanDau[k] + 1) + " o dong " +
                      ChuSo(truoc.dong) + " (cung ngay, cung hai doi); co nhap hai lan khong?");
    }
    for (int d = 0; d < 2; ++d) {
      // A team that plays itself is named once.
      if (d == 1 && doi[1] == doi[0]) break;
      if (doi[d].empty()) {
        // Credited to a team listed with an empty name, if there is one.
        ThemCanhBao(ds, tran.dong,
                    moTa() + ": doi " + ChuSo(d + 1) + " de trong; co go thieu khong?");
      } else if (thuTuTheoTen.count(doi[d]) == 0) {
        if (const std::optional<std::size_t> cung =
                coByteCao && CoByteCao(doi[d]) ? CungTenKhacDang(tep, doi[d]) : std::nullopt) {
          const TepGiaiDau::Doi doiBong = tep.DoiThu(*cung);
          ThemCanhBao(ds, tran.dong,
                      moTa() + ": doi " + TrongNgoac(doi[d]) + " chi khac ten doi bong " +
                          ChuSo(*cung + 1) + " " + TrongNgoac(doiBong.ten) + " o dong " +
                          ChuSo(doiBong.dong) +
                          " ve dang Unicode: bang diem (chuc nang 5) khong tinh tran nay cho doi "
                          "do, bang xep hang va tim kiem thi co; co nen go lai cho giong het "
                          "khong?");
          continue;
        }
        std::string_view goiY;
        std::string canhBao = moTa() + ": doi " + doanTen.Doan(doi[d], &goiY);
        // Unless the hint already names the club it looks like.
        std::uint32_t khacCauLacBo = 0;
        const std::optional<std::size_t> cauLacBo = GiongCauLacBo(doi[d], &khacCauLacBo);
        if (cauLacBo && goiY != diem::kCauLacBo[*cauLacBo]) {
          canhBao += "; " + ChiTinhCauLacBo(*cauLacBo);
        }
        ThemCanhBao(ds, tran.dong, std::move(canhBao));
      } else {
        if (KhacBietTen::CoKhoangTrangBien(doi[d])) {
          ThemKhoangTrangBien(ds, tran.dong, moTa() + ": doi " + ChuSo(d + 1), doi[d]);
        }
        if (CoTheSaiTen(doi[d], coByteCao))
          XetTen(ds, tran.dong, moTa() + ": doi " + ChuSo(d + 1), doi[d]);
      }
    }
    if (doi[0] == doi[1]) {
      ThemCanhBao(
          ds, tran.dong,
          moTa() + ": doi 1 va doi 2 cung la " + TrongNgoac(doi[0]) + "; co go nham khong?");
    }
    const std::int32_t ban[2] = {tran.ban1, tran.ban2};
    const std::string_view chuBan[2] = {tran.chuBan1, tran.chuBan2};
    for (int d = 0; d < 2; ++d) {
      if (ban[d] >= 0) continue;
      ThemCanhBao(ds, tran.dong,
                  moTa() + ": ti so doi " + ChuSo(d + 1) + " " + TrongNgoac(chuBan[d]) +
                      " la so am; co go nham khong?");
    }
    // The load reads the second goal count and leaves the rest of the line, as after a weight
    // ("70 kg"), so "1#2-1" loads as 1:2: warned, since such files have always loaded. A
    // negative count's warning already shows the field.
    std::int32_t ban2 = 0;
    std::string_view sauBan2;
    if (tran.ban2 >= 0 && !KiemTraGiaiDau::DocSo(tran.chuBan2, &ban2, &sauBan2) &&
        !LaTrong(sauBan2)) {
      // "-1" or ": 1": the other team's goals, typed in the same field.
      const std::size_t dau = sauBan2.find_first_not_of(" \t");
      const std::size_t sau = sauBan2.find_first_not_of(" \t", dau + 1);
      const bool laTiSo = (sauBan2[dau] == '-' || sauBan2[dau] == ':') &&
                          sau != std::string_view::npos && utf8::LaChuSo(sauBan2[sau]);
      ThemCanhBao(ds, tran.dong,
                  moTa() + ": ti so doi 2 " + TrongNgoac(tran.chuBan2) +
                      " co chu sau so, chi doc duoc " + std::to_string(ban2) + "; " +
                      (laTiSo ? LoiDoc::HoiHaiTiSo() : std::string("co go nham khong?")));
    }
    const int a = ViTriCauLacBo(doi[0]);
    const int b = ViTriCauLacBo(doi[1]);
    if (a >= 0 && b >= 0 && a != b) ++soTranCauLacBo;
  }
  return soTranCauLacBo;
}

// The plan holds nothing of the unread text, so its lines are found here.
void XetPhanThua(const TepGiaiDau& tep, DanhSach* ds) {
  const std::string_view noiDung = tep.NoiDung();
  std::uint32_t dong =
      (tep.SoTranDau() == 0 ? tep.DongSoTranDau() : tep.TranThu(tep.SoTranDau() - 1).dong) + 1;
  for (std::size_t p = tep.ViTriDocXong(); p < noiDung.size(); ++dong) {
    const std::size_t xuongDong = noiDung.find('\n', p);
    std::string_view chu = noiDung.substr(p, xuongDong - p);
    if (!chu.empty() && chu.back() == '\r') chu.remove_suffix(1);
    if (chu.find_first_not_of(" \t\r") != std::string_view::npos) {
      ThemCanhBao(ds, dong,
                  "sau tran dau cuoi cung con chu khong duoc doc: " + TrongNgoac(chu) +
                      "; so tran dau o dong " + ChuSo(tep.DongSoTranDau()) + " co dung khong?");
      return;
    }
    if (xuongDong == std::string_view::npos) return;
    p = xuongDong + 1;
  }
}

}  // namespace canhbao
