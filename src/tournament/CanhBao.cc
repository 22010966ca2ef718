#include "tournament/CanhBao.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "table/GhiChu.h"
#include "text/ChuGiong.h"
#include "text/HienThi.h"
#include "text/KhacBietTen.h"
#include "text/SoSanhTen.h"
#include "text/Utf8.h"
#include "text/VoHinh.h"
#include "tournament/ChuDaGap.h"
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

// What a text is written in: ASCII only, UTF-8 beyond ASCII, or something else.
enum class BangMa { kAscii, kUtf8, kKhac };

BangMa BangMaCua(std::string_view chu) {
  BangMa bangMa = BangMa::kAscii;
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
    if (soByte == 0) return BangMa::kKhac;
    if (soByte > 1) bangMa = BangMa::kUtf8;
    i += soByte;
  }
  return bangMa;
}

bool LaUtf8(std::string_view chu) { return BangMaCua(chu) != BangMa::kKhac; }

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

// A file saved in a legacy code page has such text on most lines: one warning for all of them,
// at the first.
void XetUtf8(std::string_view daDoc, DanhSach* ds) {
  std::uint32_t dong = 0;
  std::uint32_t dongDau = 0;
  std::string_view chuDau;
  std::size_t soDong = 0;
  for (std::size_t p = 0; p < daDoc.size();) {
    ++dong;
    const std::size_t xuongDong = std::min(daDoc.find('\n', p), daDoc.size());
    const std::string_view chu = daDoc.substr(p, xuongDong - p);
    if (!LaUtf8(chu)) {
      if (soDong++ == 0) {
        dongDau = dong;
        chuDau = chu;
      }
    }
    p = xuongDong + 1;
  }
  if (soDong == 0) return;
  if (!chuDau.empty() && chuDau.back() == '\r') chuDau.remove_suffix(1);
  ThemCanhBao(ds, dongDau,
              "file co " + ChuSo(soDong) +
                  " dong khong phai UTF-8 (luu theo bang ma cu?), dong dau tien la dong nay: " +
                  TrongNgoac(chuDau) +
                  "; hay luu lai file duoi dang UTF-8 (Save As, Encoding: UTF-8)");
}

bool CoByteCao(std::string_view chu) {
  return std::any_of(chu.begin(), chu.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// What is wrong with the look-alike letter `kyTu` that chugiong::TimChuGiong found.
std::string MoTaChuGiong(char32_t kyTu) {
  if (kyTu == 0xD0) return "U+00D0 (eth), khong phai chu D gach U+0110";
  if (kyTu == 0xF0) return "U+00F0 (eth), khong phai chu d gach U+0111";
  return std::string(kyTu < 0x400 ? "Hy Lap " : "Kirin ") + hienthi::MaSo(kyTu) +
         " giong chu Latin";
}

// Whether XetTen may find something in `ten`, in a text that holds bytes beyond ASCII only when
// `coByteCao`: a test that allocates nothing, as it runs for every player and most names pass it.
bool CoTheSaiTen(std::string_view ten, bool coByteCao) {
  if (ten.empty() || (coByteCao && CoByteCao(ten))) return true;
  // Two spaces in a row hold a space at an odd place; a search for "  " costs twice as much.
  for (std::size_t i = 1; i < ten.size(); i += 2) {
    if (ten[i] == ' ' && (ten[i - 1] == ' ' || (i + 1 < ten.size() && ten[i + 1] == ' '))) {
      return true;
    }
  }
  return false;
}

// A name that looks right and is not what it seems: empty, two spaces inside, a character no one
// can see, a letter that only looks Latin. `moTa` names it, as "<record>: ten".
void XetTen(DanhSach* ds, std::uint32_t dong, const std::string& moTa, std::string_view ten) {
  if (ten.empty()) {
    ThemCanhBao(ds, dong, moTa + " de trong; co go thieu khong?");
    return;
  }
  const std::size_t dau = ten.find_first_not_of(" \t");
  const std::size_t cuoi = ten.find_last_not_of(" \t");
  // Spaces at the ends have their own warning.
  if (dau != std::string_view::npos &&
      ten.substr(dau, cuoi - dau + 1).find("  ") != std::string_view::npos) {
    ThemCanhBao(ds, dong,
                moTa + " " + TrongNgoac(ten) + " co hai dau cach lien nhau; co go thua khong?");
  }
  if (!CoByteCao(ten)) return;
  if (const char32_t voHinh = vohinh::TimVoHinh(ten)) {
    ThemCanhBao(ds, dong,
                moTa + " " + TrongNgoac(ten) + " co ky tu khong nhin thay <" +
                    hienthi::MaSo(voHinh) + ">; co nen xoa khong?");
  }
  if (const char32_t giong = chugiong::TimChuGiong(ten)) {
    ThemCanhBao(
        ds, dong,
        moTa + " " + TrongNgoac(ten) + " co chu " + MoTaChuGiong(giong) + "; co go nham khong?");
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

// The players `cauThu` of the team `doi`. `soDaGap` is room for their identity numbers, reused
// from team to team.
void XetCauThu(std::string_view noiDung, const DongDoiBong& doi, const DongCauThu* cauThu,
               bool coByteCao, ChuDaGap* soDaGap, DanhSach* ds) {
  soDaGap->BatDau(static_cast<std::size_t>(doi.soCauThu));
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
    if (CoTheSaiTen(ten, coByteCao)) XetTen(ds, ct.dong, moTa(j) + ": ten", ten);
    const std::string_view so = soChungMinh(j);
    // A number left blank is no number, and two blanks are no duplicate.
    if (!LaTrong(so)) {
      if (const auto truoc = soDaGap->Gap(so, static_cast<std::size_t>(j))) {
        ThemCanhBao(ds, ct.dong,
                    moTa(j) + ": so chung minh " + TrongNgoac(so) + " trung voi cau thu " +
                        ChuSo(*truoc + 1) + " o dong " + ChuSo(cauThu[*truoc].dong) +
                        "; co go nham khong?");
      }
    }
    if (ct.canNang.giaTri < kCanNangThap || ct.canNang.giaTri > kCanNangCao) {
      ThemCanhBao(ds, ct.dong,
                  moTa(j) + ": can nang " + TrongNgoac(ct.canNang.Chu(noiDung)) + " doc la " +
                      std::to_string(ct.canNang.giaTri) + " kg, ngoai khoang " +
                      ChuSo(kCanNangThap) + ".." + ChuSo(kCanNangCao) +
                      " kg; cot can nang co dung khong?");
    }
  }
}

void XetDoiBong(std::string_view noiDung, const KeHoachNap& keHoach, bool coByteCao,
                ThuTuTheoTen* thuTuTheoTen, DanhSach* ds) {
  ChuDaGap soDaGap;
  // The names beyond ASCII decomposed (NFD), as the searches compare them, with their places.
  std::unordered_map<std::string, std::size_t> thuTuTheoDangPhanTach;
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
    } else if (coByteCao && CoByteCao(ten)) {
      // One typed precomposed and one with its marks apart: a search finds only the first.
      const auto [khac, moiPhanTach] = thuTuTheoDangPhanTach.emplace(sosanh::DangPhanTach(ten), i);
      if (!moiPhanTach) {
        ThemCanhBao(ds, doi.dong,
                    moTa() + ": ten " + TrongNgoac(ten) + " giong ten doi bong " +
                        ChuSo(khac->second + 1) + " o dong " +
                        ChuSo(keHoach.doiBong[khac->second].dong) +
                        " khi tim kiem (cung chu, khac dang Unicode); co go nham khong?");
      }
    }
    if (KhacBietTen::CoKhoangTrangBien(ten)) {
      ThemKhoangTrangBien(ds, doi.dong, moTa() + ": ten", ten);
    }
    if (CoTheSaiTen(ten, coByteCao)) XetTen(ds, doi.dong, moTa() + ": ten", ten);
    XetCauThu(noiDung, doi, cauThu, coByteCao, &soDaGap, ds);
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
    std::string khac = cuaTen.MoTa(doi_[giong->thu], giong->khacBiet);
    if (!khac.empty()) khac += "; ";
    return " (" + khac + "co phai " + TrongNgoac(doi_[giong->thu].Ten()) + "?)";
  }

 private:
  std::string_view noiDung_;
  const KeHoachNap& keHoach_;
  std::vector<KhacBietTen> doi_;
};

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

// The matches; returns how many were between two of the three clubs.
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
  ThuTuTheoTen thuTuTheoTen;
  thuTuTheoTen.reserve(keHoach.doiBong.size());
  DanhSach* const ds = &ketQua.canhBao;
  // The lines are looked at one by one only when the text read is not all UTF-8.
  const std::string_view daDoc = noiDung.substr(0, keHoach.viTriDocXong);
  DanhSach khongUtf8;
  const BangMa bangMa = BangMaCua(daDoc);
  if (bangMa == BangMa::kKhac) XetUtf8(daDoc, &khongUtf8);
  // In an ASCII text no name holds a character beyond it: its names are not looked at for them.
  const bool coByteCao = bangMa != BangMa::kAscii;
  XetDoiBong(noiDung, keHoach, coByteCao, &thuTuTheoTen, ds);
  ketQua.soTranCauLacBo = XetTranDau(noiDung, keHoach, coByteCao, thuTuTheoTen, ds);
  XetPhanThua(noiDung, keHoach, ds);
  // The file-wide warning stands at its first line, before the others of that line.
  for (CanhBao& canhBao : khongUtf8) {
    const auto truoc = std::find_if(
        ds->begin(), ds->end(), [&canhBao](const CanhBao& c) { return c.dong >= canhBao.dong; });
    ds->insert(truoc, std::move(canhBao));
  }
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
    GhiChu(ra, "Canh bao: ");
    if (canhBao.dong != 0) ra << "dong " << canhBao.dong << ": ";
    ra << canhBao.noiDung << '\n';
  }
  if (soGhi < ketQua.canhBao.size()) {
    ra << "Canh bao: con " << ketQua.canhBao.size() - soGhi
       << " canh bao nua; liet ke tat ca: giaidau --check\n";
  }
}

void GhiTomTat(const KetQua& ketQua, std::string_view tenTep, std::ostream& ra) {
  GhiChu(ra, "Doc file ");
  GhiChu(ra, tenTep);
  ra << " thanh cong: " << ketQua.soDoiBong << " doi bong, " << ketQua.soCauThu << " cau thu, "
     << ketQua.soTranDau << " tran dau, trong do " << ketQua.soTranCauLacBo << " tran giua "
     << BaCauLacBo() << '\n';
}

}  // namespace canhbao
