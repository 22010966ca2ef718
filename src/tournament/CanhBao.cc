#include "tournament/CanhBao.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "records/Ghi.h"
#include "text/SoSanhTen.h"
#include "text/Utf8.h"
#include "tournament/TinhDiem.h"

// A warning reads "<which record>: <what looks wrong, with the value in quotes>; <what to
// check>", as the load's errors do. Nothing here runs per byte or allocates per player unless a
// warning is made, since it runs after every load.

namespace canhbao {
namespace {

// How much of a value a warning shows.
constexpr std::size_t kDoanToiDa = 40;
// Weights outside this range are a height, a code or a typo rather than a player's kg.
constexpr std::int32_t kCanNangThap = 15;
constexpr std::int32_t kCanNangCao = 250;

using DanhSach = std::vector<CanhBao>;
// Each team name, with the place (from 0) of the first team of that name.
using BangTen = std::unordered_map<std::string_view, std::size_t>;

std::string So(std::uint64_t so) { return std::to_string(so); }

bool LaKhoangTrang(char c) { return c == ' ' || c == '\t'; }

bool LaUtf8(std::string_view chu) {
  for (std::size_t i = 0; i < chu.size();) {
    // ASCII, nearly all of a file, 32 bytes at a time.
    std::uint64_t tam[4];
    if (chu.size() - i >= sizeof tam) {
      std::memcpy(tam, chu.data() + i, sizeof tam);
      if (((tam[0] | tam[1] | tam[2] | tam[3]) & 0x8080808080808080u) == 0) {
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

// `chu` as one plain line: cut after kDoanToiDa bytes (never inside a character) with "...",
// control bytes, Unicode controls and bytes that are not UTF-8 as \xNN.
std::string HienThi(std::string_view chu) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string ra;
  for (std::size_t i = 0; i < chu.size();) {
    if (i >= kDoanToiDa) {
      ra += "...";
      break;
    }
    const auto b = static_cast<unsigned char>(chu[i]);
    char32_t kyTu = b;
    const std::size_t soByte = b < 0x80 ? 1 : utf8::GiaiMa(chu, i, &kyTu);
    if (b < 0x20 || b == 0x7F || soByte == 0) {
      ra += {'\\', 'x', kHex[b >> 4], kHex[b & 15]};
      ++i;
    } else if (utf8::LaDieuKhien(kyTu)) {
      // A warning goes to a terminal whatever the line's encoding: no C1 or bidi control raw.
      for (std::size_t k = 0; k < soByte; ++k) {
        const auto c = static_cast<unsigned char>(chu[i + k]);
        ra += {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
      }
      i += soByte;
    } else {
      ra.append(chu, i, soByte);
      i += soByte;
    }
  }
  return ra;
}

std::string TrongNgoac(std::string_view chu) { return '"' + HienThi(chu) + '"'; }

bool CoKhoangTrangBien(std::string_view ten) {
  return !ten.empty() && (LaKhoangTrang(ten.front()) || LaKhoangTrang(ten.back()));
}

// "co dau cach o cuoi", "co dau tab o dau va dau cach o cuoi"; "" for none.
std::string KhoangTrangBien(std::string_view ten) {
  const auto tenKhoang = [](char c) { return c == ' ' ? "dau cach" : "dau tab"; };
  std::string ra;
  if (!ten.empty() && LaKhoangTrang(ten.front()))
    ra = "co " + std::string(tenKhoang(ten.front())) + " o dau";
  if (!ten.empty() && LaKhoangTrang(ten.back())) {
    ra += (ra.empty() ? "co " : " va ") + std::string(tenKhoang(ten.back())) + " o cuoi";
  }
  return ra;
}

std::string_view BoKhoangTrangBien(std::string_view ten) {
  while (!ten.empty() && LaKhoangTrang(ten.front())) ten.remove_prefix(1);
  while (!ten.empty() && LaKhoangTrang(ten.back())) ten.remove_suffix(1);
  return ten;
}

std::string ChuThuong(std::string_view chu) {
  std::string ra(chu);
  for (char& c : ra) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return ra;
}

// The text from `tu` to the end of its line, without a CR before the line feed.
std::string_view DenCuoiDong(std::string_view noiDung, const char* tu) {
  const auto batDau = static_cast<std::size_t>(tu - noiDung.data());
  std::string_view dong = noiDung.substr(batDau, noiDung.find('\n', batDau) - batDau);
  if (!dong.empty() && dong.back() == '\r') dong.remove_suffix(1);
  return dong;
}

// The text after field `truong` and its '#'.
const char* SauTruong(std::string_view truong) { return truong.data() + truong.size() + 1; }

void Them(DanhSach* ds, std::uint32_t dong, std::string noiDung) {
  ds->push_back(CanhBao{dong, std::move(noiDung)});
}

// For a name with a space or a tab at either end, which the caller has seen.
void ThemKhoangTrangBien(DanhSach* ds, std::uint32_t dong, const std::string& moTa,
                         std::string_view ten) {
  Them(ds, dong, moTa + " " + TrongNgoac(ten) + " " + KhoangTrangBien(ten) + "; co nen xoa khong?");
}

// The first of the record's text fields, {name, value}, that is not UTF-8.
void ThemNeuKhongUtf8(DanhSach* ds, std::uint32_t dong, const std::string& moTa,
                      std::initializer_list<std::pair<const char*, std::string_view>> truong) {
  for (const auto& [ten, giaTri] : truong) {
    if (LaUtf8(giaTri)) continue;
    Them(ds, dong,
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

// A hash of an identity number for a table of one team's: its first and last eight bytes (or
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

// The players `cauThu` of the team `doi`. `oSo` is room for a table of their
// identity numbers, reused from team to team.
void KiemCauThu(std::string_view noiDung, const DongDoiBong& doi, const DongCauThu* cauThu,
                bool toanUtf8, std::vector<std::int32_t>* oSo, DanhSach* ds) {
  // Open addressing over the players' places, at most half full.
  int soBit = 0;
  while ((std::size_t{1} << soBit) < 2 * static_cast<std::size_t>(doi.soCauThu)) ++soBit;
  const std::size_t kichThuocBang = std::size_t{1} << soBit;
  if (oSo->size() < kichThuocBang) oSo->resize(kichThuocBang);
  std::fill(oSo->begin(), oSo->begin() + static_cast<std::ptrdiff_t>(kichThuocBang), -1);
  const auto soChungMinh = [&](std::int32_t j) { return cauThu[j].truong.Truong(noiDung, 1); };
  const auto moTa = [&](std::int32_t j) {
    return "cau thu " + So(j + 1) + " cua doi " + HienThi(doi.truong.Truong(noiDung, 0)) +
           " (dong " + So(doi.dong) + ")";
  };
  for (std::int32_t j = 0; j < doi.soCauThu; ++j) {
    const DongCauThu& ct = cauThu[j];
    const std::string_view ten = ct.truong.Truong(noiDung, 0);
    if (CoKhoangTrangBien(ten)) ThemKhoangTrangBien(ds, ct.dong, moTa(j) + ": ten", ten);
    const std::string_view so = soChungMinh(j);
    if (!so.empty() && (!LaKhoangTrang(so[0]) || !BoKhoangTrangBien(so).empty())) {
      // The high bits of the hash are the well mixed ones.
      std::size_t o = soBit == 0 ? 0 : static_cast<std::size_t>(BamSo(so) >> (64 - soBit));
      for (; (*oSo)[o] >= 0; o = (o + 1) & (kichThuocBang - 1)) {
        const std::int32_t truoc = (*oSo)[o];
        if (soChungMinh(truoc) != so) continue;
        Them(ds, ct.dong,
             moTa(j) + ": so chung minh " + TrongNgoac(so) + " trung voi cau thu " + So(truoc + 1) +
                 " o dong " + So(cauThu[truoc].dong) + "; co go nham khong?");
        break;
      }
      if ((*oSo)[o] < 0) (*oSo)[o] = j;
    }
    if (ct.canNang < kCanNangThap || ct.canNang > kCanNangCao) {
      const std::string_view cot = DenCuoiDong(noiDung, SauTruong(ct.truong.Truong(noiDung, 5)));
      Them(ds, ct.dong,
           moTa(j) + ": can nang " + TrongNgoac(cot) + " doc la " + std::to_string(ct.canNang) +
               " kg, ngoai khoang " + So(kCanNangThap) + ".." + So(kCanNangCao) +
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

void KiemDoiBong(std::string_view noiDung, const KeHoachNap& keHoach, bool toanUtf8,
                 BangTen* bangTen, DanhSach* ds) {
  std::vector<std::int32_t> oSo;
  const DongCauThu* cauThu = keHoach.cauThu.data();
  for (std::size_t i = 0; i < keHoach.doiBong.size(); ++i) {
    const DongDoiBong& doi = keHoach.doiBong[i];
    const std::string_view ten = doi.truong.Truong(noiDung, 0);
    const auto moTa = [i] { return "doi bong " + So(i + 1); };
    const auto [noi, moi] = bangTen->emplace(ten, i);
    if (!moi) {
      Them(ds, doi.dong,
           moTa() + ": ten " + TrongNgoac(ten) + " trung voi doi bong " + So(noi->second + 1) +
               " o dong " + So(keHoach.doiBong[noi->second].dong) + "; co go nham khong?");
    }
    if (CoKhoangTrangBien(ten)) ThemKhoangTrangBien(ds, doi.dong, moTa() + ": ten", ten);
    if (!toanUtf8) {
      ThemNeuKhongUtf8(ds, doi.dong, moTa(),
                       {{"ten doi", ten},
                        {"dia phuong", doi.truong.Truong(noiDung, 1)},
                        {"huan luyen vien", doi.HuanLuyenVien(noiDung)}});
    }
    KiemCauThu(noiDung, doi, cauThu, toanUtf8, &oSo, ds);
    cauThu += doi.soCauThu;
  }
}

// A name in the forms the hints compare, from the closest to the loosest: without spaces and
// tabs at either end; then in its canonical decomposition (equal exactly when the two are the
// same text in another Unicode form); then in lower case; then also without diacritics.
struct CacDang {
  std::array<std::string, 4> dang;

  explicit CacDang(std::string_view ten) {
    const std::string_view gon = BoKhoangTrangBien(ten);
    dang[0] = std::string(gon);
    dang[1] = sosanh::DangPhanTach(gon);
    dang[2] = ChuThuong(gon);
    dang[3] = ChuThuong(sosanh::BoDau(gon));
  }
};

// The listed team names and their forms, made once for all the hints of a check.
class DanhSachGoiY {
 public:
  DanhSachGoiY(std::string_view noiDung, const KeHoachNap& keHoach)
      : noiDung_(noiDung), keHoach_(keHoach) {}

  // For a match's team name `ten` that no team has: which listed name it may mean, and how
  // they differ, in parentheses.
  std::string GoiY(std::string_view ten) {
    static const char* const kKhac[] = {"", "khac dang Unicode", "khac chu hoa, chu thuong",
                                        "khac dau"};
    if (doi_.empty()) {
      for (const DongDoiBong& doi : keHoach_.doiBong) {
        const std::string_view tenDoi = doi.truong.Truong(noiDung_, 0);
        doi_.emplace_back(tenDoi, CacDang(tenDoi));
      }
    }
    const CacDang cuaTen(ten);
    for (std::size_t muc = 0; muc < cuaTen.dang.size(); ++muc) {
      for (const auto& [tenDoi, cacDang] : doi_) {
        if (cacDang.dang[muc] != cuaTen.dang[muc]) continue;
        std::string khac = KhoangTrangBien(ten);
        if (*kKhac[muc] != '\0') khac += (khac.empty() ? "" : ", ") + std::string(kKhac[muc]);
        if (!khac.empty()) khac += "; ";
        return " (" + khac + "co phai " + TrongNgoac(tenDoi) + "?)";
      }
    }
    return " (go sai ten, hay thieu doi trong danh sach?)";
  }

 private:
  std::string_view noiDung_;
  const KeHoachNap& keHoach_;
  std::vector<std::pair<std::string_view, CacDang>> doi_;
};

// The matches; returns how many were between two of the three clubs.
std::size_t KiemTranDau(std::string_view noiDung, const KeHoachNap& keHoach, bool toanUtf8,
                        const BangTen& bangTen, DanhSach* ds) {
  std::size_t soTranCauLacBo = 0;
  DanhSachGoiY goiY(noiDung, keHoach);
  for (std::size_t k = 0; k < keHoach.tranDau.size(); ++k) {
    const DongTranDau& tran = keHoach.tranDau[k];
    const auto moTa = [k] { return "tran dau " + So(k + 1); };
    const std::string_view doi[2] = {tran.truong.Truong(noiDung, 2),
                                     tran.truong.Truong(noiDung, 3)};
    for (int d = 0; d < 2; ++d) {
      if (d == 1 && doi[1] == doi[0]) break;
      if (bangTen.count(doi[d]) == 0) {
        Them(ds, tran.dong,
             moTa() + ": doi " + TrongNgoac(doi[d]) + " khong co trong danh sach doi bong" +
                 goiY.GoiY(doi[d]));
      } else if (CoKhoangTrangBien(doi[d])) {
        ThemKhoangTrangBien(ds, tran.dong, moTa() + ": doi " + So(d + 1), doi[d]);
      }
    }
    if (doi[0] == doi[1]) {
      Them(ds, tran.dong,
           moTa() + ": doi 1 va doi 2 cung la " + TrongNgoac(doi[0]) + "; co go nham khong?");
    }
    if (tran.tiSoDoi1 < 0 || tran.tiSoDoi2 < 0) {
      const std::string_view sauDoi2 = DenCuoiDong(noiDung, SauTruong(doi[1]));
      const std::size_t phanCach = sauDoi2.find('#');
      const std::string_view tiSo[2] = {sauDoi2.substr(0, phanCach), sauDoi2.substr(phanCach + 1)};
      const std::int32_t ban[2] = {tran.tiSoDoi1, tran.tiSoDoi2};
      for (int d = 0; d < 2; ++d) {
        if (ban[d] >= 0) continue;
        Them(ds, tran.dong,
             moTa() + ": ti so doi " + So(d + 1) + " " + TrongNgoac(tiSo[d]) +
                 " la so am; co go nham khong?");
      }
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

// The first line after the last record read that is not blank: the match count may be short.
void KiemPhanThua(std::string_view noiDung, const KeHoachNap& keHoach, DanhSach* ds) {
  std::uint32_t dong =
      (keHoach.tranDau.empty() ? keHoach.dongSoTranDau : keHoach.tranDau.back().dong) + 1;
  for (std::size_t p = keHoach.viTriDocXong; p < noiDung.size(); ++dong) {
    const std::string_view chu = DenCuoiDong(noiDung, noiDung.data() + p);
    if (chu.find_first_not_of(" \t\r") != std::string_view::npos) {
      Them(ds, dong,
           "sau tran dau cuoi cung con chu khong duoc doc: " + TrongNgoac(chu) +
               "; so tran dau o dong " + So(keHoach.dongSoTranDau) + " co dung khong?");
      return;
    }
    const std::size_t cuoi = noiDung.find('\n', p);
    if (cuoi == std::string_view::npos) return;
    p = cuoi + 1;
  }
}

}  // namespace

KetQua KiemTra(std::string_view noiDung, const KeHoachNap& keHoach) {
  KetQua ketQua;
  ketQua.soDoiBong = keHoach.doiBong.size();
  ketQua.soCauThu = keHoach.cauThu.size();
  ketQua.soTranDau = keHoach.tranDau.size();
  // Text fields are looked at one by one only when the text is not all UTF-8. The check step
  // has seen whether it is all ASCII, as nearly every file is.
  const bool toanUtf8 = keHoach.chiAscii || LaUtf8(noiDung.substr(0, keHoach.viTriDocXong));
  BangTen bangTen;
  bangTen.reserve(keHoach.doiBong.size());
  KiemDoiBong(noiDung, keHoach, toanUtf8, &bangTen, &ketQua.canhBao);
  ketQua.soTranCauLacBo = KiemTranDau(noiDung, keHoach, toanUtf8, bangTen, &ketQua.canhBao);
  KiemPhanThua(noiDung, keHoach, &ketQua.canhBao);
  if (ketQua.soTranCauLacBo == 0) {
    Them(&ketQua.canhBao, 0,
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
