#include "tournament/CanhBao.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "records/Ghi.h"
#include "text/HienThi.h"
#include "text/KhacBietTen.h"
#include "text/Utf8.h"
#include "tournament/TinhDiem.h"

// A warning reads "<which record>: <what looks wrong, with the value in quotes>; <what to
// check>", as the load's errors do. It runs after every load, so nothing here allocates per
// player unless a warning is made, and its one look at every byte, whether the text read is
// UTF-8, takes 64 ASCII bytes at a time. The numbers and the text they were read from come from
// the plan; how names differ, from text/KhacBietTen.

namespace canhbao {
namespace {

// Weights outside this range are a height, a code or a typo rather than a player's kg.
constexpr std::int32_t kCanNangThap = 15;
constexpr std::int32_t kCanNangCao = 250;

using DanhSach = std::vector<CanhBao>;
// Each team name, with the place (from 0) of the first team of that name.
using ThuTuTheoTen = std::unordered_map<std::string_view, std::size_t>;

std::string ChuSo(std::uint64_t so) { return std::to_string(so); }

bool LaUtf8(std::string_view chu) {
  for (std::size_t i = 0; i < chu.size();) {
    // ASCII, nearly all of a file, 64 bytes at a time.
    std::uint64_t tam[8];
    if (chu.size() - i >= sizeof tam) {
      std::memcpy(tam, chu.data() + i, sizeof tam);
      const std::uint64_t hoac =
          tam[0] | tam[1] | tam[2] | tam[3] | tam[4] | tam[5] | tam[6] | tam[7];
      if ((hoac & 0x8080808080808080u) == 0) {
        i += sizeof tam;
        continue;
      }
    }
    char32_t kyTu;
    const std::size_t soByte = utf8::GiaiMa(chu, i, &kyTu);
    if (soByte == 0) return false;
    i += soByte;
  }
  return true;
}

std::string TrongNgoac(std::string_view chu) { return '"' + hienthi::GiaTri(chu) + '"'; }

void ThemCanhBao(DanhSach* ds, std::uint32_t dong, std::string noiDung) {
  ds->push_back(CanhBao{dong, std::move(noiDung)});
}

// For a name with a space or a tab at either end, which the caller has seen.
void ThemKhoangTrangBien(DanhSach* ds, std::uint32_t dong, const std::string& moTa,
                         std::string_view ten) {
  ThemCanhBao(ds, dong,
              moTa + " " + TrongNgoac(ten) + " " + KhacBietTen::MoTaKhoangTrangBien(ten) +
                  "; co nen xoa khong?");
}

// The first of the record's text fields, {name, value}, that is not UTF-8.
void ThemNeuKhongUtf8(DanhSach* ds, std::uint32_t dong, const std::string& moTa,
                      std::initializer_list<std::pair<const char*, std::string_view>> truong) {
  for (const auto& [ten, giaTri] : truong) {
    if (LaUtf8(giaTri)) continue;
    ThemCanhBao(ds, dong,
                moTa + ": " + ten + " " + TrongNgoac(giaTri) +
                    " khong phai UTF-8 (file luu theo bang ma cu?); hay luu file duoi dang UTF-8");
    return;
  }
}

std::string BaCauLacBo() {
  return std::string(diem::kCauLacBo[0]) + ", " + std::string(diem::kCauLacBo[1]) + " va " +
         std::string(diem::kCauLacBo[2]);
}

int ViTriCauLacBo(std::string_view ten) {
  for (std::size_t i = 0; i < diem::kCauLacBo.size(); ++i) {
    if (ten == diem::kCauLacBo[i]) return static_cast<int>(i);
  }
  return -1;
}

// A blank field: empty, or spaces and tabs only.
bool LaTrong(std::string_view chu) {
  for (const char c : chu) {
    if (c != ' ' && c != '\t') return false;
  }
  return true;
}

// A hash of an identity number for the table of one team's: its first and last eight bytes (or
// all of it) and its length, mixed. Cheap, as it runs for every player.
std::uint64_t BamSo(std::string_view so) {
  std::uint64_t dauTien = 0;
  std::uint64_t cuoi = 0;
  if (so.size() >= sizeof dauTien) {
    std::memcpy(&dauTien, so.data(), sizeof dauTien);
    std::memcpy(&cuoi, so.data() + so.size() - sizeof cuoi, sizeof cuoi);
  } else {
    for (const char c : so) dauTien = dauTien << 8 | static_cast<unsigned char>(c);
  }
  return ((dauTien * 0x9E3779B97F4A7C15u) ^ cuoi ^ so.size()) * 0xFF51AFD7ED558CCDu;
}

// The players `cauThu` of the team `doi`. `oSo` is room for the table of their identity
// numbers, reused from team to team.
//
// The table is open addressing over the players' places rather than std::unordered_map: with a
// node allocated per player, the map took about 7 M more instructions on a full tournament's
// load (the benchmark's session went from 32.2 M to 40.5 M).
void XetCauThu(std::string_view noiDung, const DongDoiBong& doi, const DongCauThu* cauThu,
               bool toanUtf8, std::vector<std::int32_t>* oSo, DanhSach* ds) {
  // At most half full.
  int soBit = 0;
  while ((std::size_t{1} << soBit) < 2 * static_cast<std::size_t>(doi.soCauThu)) ++soBit;
  const std::size_t soO = std::size_t{1} << soBit;
  if (oSo->size() < soO) oSo->resize(soO);
  std::fill(oSo->begin(), oSo->begin() + static_cast<std::ptrdiff_t>(soO), -1);
  const auto soChungMinh = [&](std::int32_t j) { return cauThu[j].truong.Truong(noiDung, 1); };
  const auto moTa = [&](std::int32_t j) {
    return "cau thu " + ChuSo(j + 1) + " cua doi " +
           hienthi::GiaTri(doi.truong.Truong(noiDung, 0)) + " (dong " + ChuSo(doi.dong) + ")";
  };
  for (std::int32_t j = 0; j < doi.soCauThu; ++j) {
    const DongCauThu& ct = cauThu[j];
    const std::string_view ten = ct.truong.Truong(noiDung, 0);
    if (KhacBietTen::CoKhoangTrangBien(ten)) {
      ThemKhoangTrangBien(ds, ct.dong, moTa(j) + ": ten", ten);
    }
    const std::string_view so = soChungMinh(j);
    // A number left blank is no number, and two blanks are no duplicate.
    if (!LaTrong(so)) {
      // The high bits of the hash are the well mixed ones.
      std::size_t o = soBit == 0 ? 0 : static_cast<std::size_t>(BamSo(so) >> (64 - soBit));
      for (; (*oSo)[o] >= 0; o = (o + 1) & (soO - 1)) {
        const std::int32_t truoc = (*oSo)[o];
        if (soChungMinh(truoc) != so) continue;
        ThemCanhBao(ds, ct.dong,
                    moTa(j) + ": so chung minh " + TrongNgoac(so) + " trung voi cau thu " +
                        ChuSo(truoc + 1) + " o dong " + ChuSo(cauThu[truoc].dong) +
                        "; co go nham khong?");
        break;
      }
      if ((*oSo)[o] < 0) (*oSo)[o] = j;
    }
    if (ct.canNang.giaTri < kCanNangThap || ct.canNang.giaTri > kCanNangCao) {
      ThemCanhBao(ds, ct.dong,
                  moTa(j) + ": can nang " + TrongNgoac(ct.canNang.Chu(noiDung)) + " doc la " +
                      std::to_string(ct.canNang.giaTri) + " kg, ngoai khoang " +
                      ChuSo(kCanNangThap) + ".." + ChuSo(kCanNangCao) +
                      " kg; cot can nang co dung khong?");
    }
    if (!toanUtf8) {
      const auto truong = [&](std::size_t i) { return ct.truong.Truong(noiDung, i); };
      ThemNeuKhongUtf8(ds, ct.dong, moTa(j),
                       {{"ho va ten", truong(0)},
                        {"so chung minh", truong(1)},
                        {"quoc tich", truong(2)},
                        {"ngay sinh", truong(3)},
                        {"chieu cao", truong(4)},
                        {"vi tri", truong(5)}});
    }
  }
}

void XetDoiBong(std::string_view noiDung, const KeHoachNap& keHoach, bool toanUtf8,
                ThuTuTheoTen* thuTuTheoTen, DanhSach* ds) {
  std::vector<std::int32_t> oSo;
  const DongCauThu* cauThu = keHoach.cauThu.data();
  for (std::size_t i = 0; i < keHoach.doiBong.size(); ++i) {
    const DongDoiBong& doi = keHoach.doiBong[i];
    const std::string_view ten = doi.truong.Truong(noiDung, 0);
    const auto moTa = [i] { return "doi bong " + ChuSo(i + 1); };
    const auto [noi, moi] = thuTuTheoTen->emplace(ten, i);
    if (!moi) {
      ThemCanhBao(ds, doi.dong,
                  moTa() + ": ten " + TrongNgoac(ten) + " trung voi doi bong " +
                      ChuSo(noi->second + 1) + " o dong " +
                      ChuSo(keHoach.doiBong[noi->second].dong) + "; co go nham khong?");
    }
    if (KhacBietTen::CoKhoangTrangBien(ten)) {
      ThemKhoangTrangBien(ds, doi.dong, moTa() + ": ten", ten);
    }
    if (!toanUtf8) {
      ThemNeuKhongUtf8(ds, doi.dong, moTa(),
                       {{"ten doi", ten},
                        {"dia phuong", doi.truong.Truong(noiDung, 1)},
                        {"huan luyen vien", doi.HuanLuyenVien(noiDung)}});
    }
    XetCauThu(noiDung, doi, cauThu, toanUtf8, &oSo, ds);
    cauThu += doi.soCauThu;
  }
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
    std::string khac = cuaTen.MoTa(giong->muc);
    if (!khac.empty()) khac += "; ";
    return " (" + khac + "co phai " + TrongNgoac(doi_[giong->thu].Ten()) + "?)";
  }

 private:
  std::string_view noiDung_;
  const KeHoachNap& keHoach_;
  std::vector<KhacBietTen> doi_;
};

// The matches; returns how many were between two of the three clubs.
std::size_t XetTranDau(std::string_view noiDung, const KeHoachNap& keHoach, bool toanUtf8,
                       const ThuTuTheoTen& thuTuTheoTen, DanhSach* ds) {
  std::size_t soTranCauLacBo = 0;
  GoiYTenDoi goiY(noiDung, keHoach);
  for (std::size_t k = 0; k < keHoach.tranDau.size(); ++k) {
    const DongTranDau& tran = keHoach.tranDau[k];
    const auto moTa = [k] { return "tran dau " + ChuSo(k + 1); };
    const std::string_view doi[2] = {tran.truong.Truong(noiDung, 2),
                                     tran.truong.Truong(noiDung, 3)};
    for (int d = 0; d < 2; ++d) {
      // A team that plays itself is named once.
      if (d == 1 && doi[1] == doi[0]) break;
      if (thuTuTheoTen.count(doi[d]) == 0) {
        ThemCanhBao(ds, tran.dong,
                    moTa() + ": doi " + TrongNgoac(doi[d]) + " khong co trong danh sach doi bong" +
                        goiY.GoiY(doi[d]));
      } else if (KhacBietTen::CoKhoangTrangBien(doi[d])) {
        ThemKhoangTrangBien(ds, tran.dong, moTa() + ": doi " + ChuSo(d + 1), doi[d]);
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
    if (!toanUtf8) {
      ThemNeuKhongUtf8(ds, tran.dong, moTa(),
                       {{"ngay thi dau", tran.truong.Truong(noiDung, 0)},
                        {"san thi dau", tran.truong.Truong(noiDung, 1)},
                        {"doi 1", doi[0]},
                        {"doi 2", doi[1]}});
    }
    const int a = ViTriCauLacBo(doi[0]);
    const int b = ViTriCauLacBo(doi[1]);
    if (a >= 0 && b >= 0 && a != b) ++soTranCauLacBo;
  }
  return soTranCauLacBo;
}

// The first line of the text the load did not read that is not blank: the match count may be
// short. The plan holds nothing of this text, so its lines are found here.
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

}  // namespace

KetQua TimCanhBao(std::string_view noiDung, const KeHoachNap& keHoach) {
  KetQua ketQua;
  ketQua.soDoiBong = keHoach.doiBong.size();
  ketQua.soCauThu = keHoach.cauThu.size();
  ketQua.soTranDau = keHoach.tranDau.size();
  // Text fields are looked at one by one only when the text read is not all UTF-8.
  const bool toanUtf8 = LaUtf8(noiDung.substr(0, keHoach.viTriDocXong));
  ThuTuTheoTen thuTuTheoTen;
  thuTuTheoTen.reserve(keHoach.doiBong.size());
  XetDoiBong(noiDung, keHoach, toanUtf8, &thuTuTheoTen, &ketQua.canhBao);
  ketQua.soTranCauLacBo = XetTranDau(noiDung, keHoach, toanUtf8, thuTuTheoTen, &ketQua.canhBao);
  XetPhanThua(noiDung, keHoach, &ketQua.canhBao);
  if (ketQua.soTranCauLacBo == 0) {
    ThemCanhBao(&ketQua.canhBao, 0,
                "khong co tran dau nao giua hai trong ba doi " + BaCauLacBo() +
                    ": bang diem (chuc nang 5) se toan so 0");
  }
  return ketQua;
}

void GhiCanhBao(const KetQua& ketQua, std::size_t toiDa, std::ostream& ra) {
  const std::size_t soGhi = std::min(toiDa, ketQua.canhBao.size());
  for (std::size_t i = 0; i < soGhi; ++i) {
    const CanhBao& canhBao = ketQua.canhBao[i];
    Ghi(ra, "Canh bao: ");
    if (canhBao.dong != 0) ra << "dong " << canhBao.dong << ": ";
    ra << canhBao.noiDung << '\n';
  }
  if (soGhi < ketQua.canhBao.size()) {
    ra << "Canh bao: con " << ketQua.canhBao.size() - soGhi
       << " canh bao nua; liet ke tat ca: giaidau --check\n";
  }
}

void GhiTomTat(const KetQua& ketQua, std::string_view tenTep, std::ostream& ra) {
  Ghi(ra, "Doc file ");
  Ghi(ra, tenTep);
  ra << " thanh cong: " << ketQua.soDoiBong << " doi bong, " << ketQua.soCauThu << " cau thu, "
     << ketQua.soTranDau << " tran dau, trong do " << ketQua.soTranCauLacBo << " tran giua "
     << BaCauLacBo() << '\n';
}

}  // namespace canhbao
