#include "tournament/CanhBaoTranDau.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "text/KhacBietTen.h"
#include "tournament/CungDoi.h"
#include "tournament/TinhDiem.h"

namespace canhbao {
namespace {

int ViTriCauLacBo(std::string_view ten) {
  for (std::size_t i = 0; i < diem::kCauLacBo.size(); ++i) {
    if (cungdoi::TheoDiem(ten, diem::kCauLacBo[i])) return static_cast<int>(i);
  }
  return -1;
}

// The listed team names, made once for all the hints of a check, and only if one is needed.
class GoiYTenDoi {
 public:
  explicit GoiYTenDoi(const TepGiaiDau& tep) : tep_(tep) {}

  // For a match's team name `ten` that no team has: which listed name it may mean, and how
  // they differ, in parentheses.
  std::string GoiY(std::string_view ten) {
    if (doi_.empty()) {
      doi_.reserve(tep_.SoDoiBong());
      for (std::size_t i = 0; i < tep_.SoDoiBong(); ++i) doi_.emplace_back(tep_.DoiThu(i).ten);
    }
    const KhacBietTen cuaTen(ten);
    const std::optional<KhacBietTen::GoiY> giong = cuaTen.TimTrong(doi_);
    if (!giong) return " (go sai ten, hay thieu doi trong danh sach?)";
    std::string khac = cuaTen.MoTa(doi_[giong->thu], giong->khacBiet);
    if (!khac.empty()) khac += "; ";
    return " (" + khac + "co phai " + TrongNgoac(doi_[giong->thu].Ten()) + "?)";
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

// A match as a repeat is found: its date and its two teams in byte order.
struct KhoaTran {
  std::string_view ngay;
  std::string_view doi[2];

  bool operator==(const KhoaTran& khac) const {
    return ngay == khac.ngay && doi[0] == khac.doi[0] && doi[1] == khac.doi[1];
  }
};

struct BamKhoaTran {
  std::size_t operator()(const KhoaTran& k) const {
    const std::hash<std::string_view> bam;
    return (bam(k.ngay) * 31 + bam(k.doi[0])) * 31 + bam(k.doi[1]);
  }
};

// For each match, the place of the first match of the same date between the same two teams, in
// either order: its own place when it is the first. One look-up a match, so a long season costs
// no more per match than a short one.
std::vector<std::size_t> TranNhapLai(const TepGiaiDau& tep) {
  std::unordered_map<KhoaTran, std::size_t, BamKhoaTran> lanDauCua;
  lanDauCua.reserve(tep.SoTranDau());
  std::vector<std::size_t> lanDau(tep.SoTranDau());
  for (std::size_t k = 0; k < tep.SoTranDau(); ++k) {
    const TepGiaiDau::Tran tran = tep.TranThu(k);
    std::string_view a = tran.doi1;
    std::string_view b = tran.doi2;
    if (b < a) std::swap(a, b);
    lanDau[k] = lanDauCua.emplace(KhoaTran{tran.ngay, {a, b}}, k).first->second;
  }
  return lanDau;
}

}  // namespace

std::size_t XetTranDau(const TepGiaiDau& tep, bool coByteCao, const ThuTuTheoTen& thuTuTheoTen,
                       DanhSach* ds) {
  std::size_t soTranCauLacBo = 0;
  GoiYTenDoi goiY(tep);
  const std::vector<std::size_t> lanDau = TranNhapLai(tep);
  for (std::size_t k = 0; k < tep.SoTranDau(); ++k) {
    const TepGiaiDau::Tran tran = tep.TranThu(k);
    const auto moTa = [k] { return "tran dau " + ChuSo(k + 1); };
    const std::string_view doi[2] = {tran.doi1, tran.doi2};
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
        ThemCanhBao(ds, tran.dong,
                    moTa() + ": doi " + TrongNgoac(doi[d]) + " khong co trong danh sach doi bong" +
                        goiY.GoiY(doi[d]));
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
