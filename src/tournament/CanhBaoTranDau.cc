#include "tournament/CanhBaoTranDau.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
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
  GoiYTenDoi(std::string_view noiDung, const KeHoachNap& keHoach)
      : noiDung_(noiDung), keHoach_(keHoach) {}

  // For a match's team name `ten` that no team has: which listed name it may mean, and how
  // they differ, in parentheses.
  std::string GoiY(std::string_view ten) {
    if (doi_.empty()) {
      doi_.reserve(keHoach_.doiBong.size());
      for (const DongDoiBong& doi : keHoach_.doiBong)
        doi_.emplace_back(doi.truong.Truong(noiDung_, 0));
    }
    const KhacBietTen cuaTen(ten);
    const std::optional<KhacBietTen::GoiY> giong = cuaTen.TimTrong(doi_);
    if (!giong) return " (go sai ten, hay thieu doi trong danh sach?)";
    std::string khac = cuaTen.MoTa(doi_[giong->thu], giong->khacBiet);
    if (!khac.empty()) khac += "; ";
    return " (" + khac + "co phai " + TrongNgoac(doi_[giong->thu].Ten()) + "?)";
  }

 private:
  std::string_view noiDung_;
  const KeHoachNap& keHoach_;
  std::vector<KhacBietTen> doi_;
};

// The first listed team whose name is `ten` in another Unicode form only: the standings and the
// searches take them as one (cungdoi::TheoTen), the points of the clubs do not.
std::optional<std::size_t> CungTenKhacDang(std::string_view noiDung, const KeHoachNap& keHoach,
                                           std::string_view ten) {
  for (std::size_t i = 0; i < keHoach.doiBong.size(); ++i) {
    if (cungdoi::TheoTen(ten, keHoach.doiBong[i].truong.Truong(noiDung, 0))) return i;
  }
  return std::nullopt;
}

// For each match, the place of the first match of the same date between the same two teams, in
// either order: its own place when it is the first.
std::vector<std::size_t> TranNhapLai(std::string_view noiDung, const KeHoachNap& keHoach) {
  struct Khoa {
    std::string_view ngay;
    std::string_view doi[2];  // in byte order
    std::size_t thu;
  };
  std::vector<Khoa> khoa;
  khoa.reserve(keHoach.tranDau.size());
  for (std::size_t k = 0; k < keHoach.tranDau.size(); ++k) {
    const DongTranDau& tran = keHoach.tranDau[k];
    std::string_view a = tran.truong.Truong(noiDung, 2);
    std::string_view b = tran.truong.Truong(noiDung, 3);
    if (b < a) std::swap(a, b);
    khoa.push_back(Khoa{tran.truong.Truong(noiDung, 0), {a, b}, k});
  }
  const auto cungTran = [](const Khoa& x, const Khoa& y) {
    return x.ngay == y.ngay && x.doi[0] == y.doi[0] && x.doi[1] == y.doi[1];
  };
  std::sort(khoa.begin(), khoa.end(), [](const Khoa& x, const Khoa& y) {
    if (x.ngay != y.ngay) return x.ngay < y.ngay;
    if (x.doi[0] != y.doi[0]) return x.doi[0] < y.doi[0];
    if (x.doi[1] != y.doi[1]) return x.doi[1] < y.doi[1];
    return x.thu < y.thu;
  });
  std::vector<std::size_t> lanDau(keHoach.tranDau.size());
  for (std::size_t i = 0; i < khoa.size(); ++i) {
    lanDau[khoa[i].thu] =
        i > 0 && cungTran(khoa[i - 1], khoa[i]) ? lanDau[khoa[i - 1].thu] : khoa[i].thu;
  }
  return lanDau;
}

}  // namespace

std::size_t XetTranDau(std::string_view noiDung, const KeHoachNap& keHoach, bool coByteCao,
                       const ThuTuTheoTen& thuTuTheoTen, DanhSach* ds) {
  std::size_t soTranCauLacBo = 0;
  GoiYTenDoi goiY(noiDung, keHoach);
  const std::vector<std::size_t> lanDau = TranNhapLai(noiDung, keHoach);
  for (std::size_t k = 0; k < keHoach.tranDau.size(); ++k) {
    const DongTranDau& tran = keHoach.tranDau[k];
    const auto moTa = [k] { return "tran dau " + ChuSo(k + 1); };
    const std::string_view doi[2] = {tran.truong.Truong(noiDung, 2),
                                     tran.truong.Truong(noiDung, 3)};
    if (lanDau[k] != k) {
      const DongTranDau& truoc = keHoach.tranDau[lanDau[k]];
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
        if (const std::optional<std::size_t> cung = coByteCao && CoByteCao(doi[d])
                                                        ? CungTenKhacDang(noiDung, keHoach, doi[d])
                                                        : std::nullopt) {
          const DongDoiBong& doiBong = keHoach.doiBong[*cung];
          ThemCanhBao(ds, tran.dong,
                      moTa() + ": doi " + TrongNgoac(doi[d]) + " chi khac ten doi bong " +
                          ChuSo(*cung + 1) + " " + TrongNgoac(doiBong.truong.Truong(noiDung, 0)) +
                          " o dong " + ChuSo(doiBong.dong) +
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
    const SoDaDoc* const tiSo[2] = {&tran.tiSoDoi1, &tran.tiSoDoi2};
    for (int d = 0; d < 2; ++d) {
      if (tiSo[d]->giaTri >= 0) continue;
      ThemCanhBao(ds, tran.dong,
                  moTa() + ": ti so doi " + ChuSo(d + 1) + " " + TrongNgoac(tiSo[d]->Chu(noiDung)) +
                      " la so am; co go nham khong?");
    }
    const int a = ViTriCauLacBo(doi[0]);
    const int b = ViTriCauLacBo(doi[1]);
    if (a >= 0 && b >= 0 && a != b) ++soTranCauLacBo;
  }
  return soTranCauLacBo;
}

// The plan holds nothing of the unread text, so its lines are found here.
void XetPhanThua(std::string_view noiDung, const KeHoachNap& keHoach, DanhSach* ds) {
  std::uint32_t dong =
      (keHoach.tranDau.empty() ? keHoach.dongSoTranDau : keHoach.tranDau.back().dong) + 1;
  for (std::size_t p = keHoach.viTriDocXong; p < noiDung.size(); ++dong) {
    const std::size_t xuongDong = noiDung.find('\n', p);
    std::string_view chu = noiDung.substr(p, xuongDong - p);
    if (!chu.empty() && chu.back() == '\r') chu.remove_suffix(1);
    if (chu.find_first_not_of(" \t\r") != std::string_view::npos) {
      ThemCanhBao(ds, dong,
                  "sau tran dau cuoi cung con chu khong duoc doc: " + TrongNgoac(chu) +
                      "; so tran dau o dong " + ChuSo(keHoach.dongSoTranDau) + " co dung khong?");
      return;
    }
    if (xuongDong == std::string_view::npos) return;
    p = xuongDong + 1;
  }
}

}  // namespace canhbao
