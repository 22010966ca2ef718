#include "tournament/CanhBaoDoiBong.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "text/HienThi.h"
#include "text/KhacBietTen.h"
#include "text/SoSanhTen.h"

namespace canhbao {
namespace {

// Weights outside this range are a height, a code or a typo rather than a player's kg.
constexpr std::int32_t kCanNangThap = 15;
constexpr std::int32_t kCanNangCao = 250;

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
               bool coByteCao, std::vector<std::int32_t>* oSo, DanhSach* ds) {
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
    if (CoTheSaiTen(ten, coByteCao)) XetTen(ds, ct.dong, moTa(j) + ": ten", ten);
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
  }
}

}  // namespace

void XetDoiBong(const TepGiaiDau& tep, bool coByteCao, ThuTuTheoTen* thuTuTheoTen, DanhSach* ds) {
  std::vector<std::int32_t> oSo;
  // The names beyond ASCII decomposed (NFD), as the searches compare them, with their places.
  std::unordered_map<std::string, std::size_t> thuTuTheoDangPhanTach;
  const DongCauThu* cauThu = tep.KeHoach().cauThu.data();
  for (std::size_t i = 0; i < tep.SoDoiBong(); ++i) {
    const TepGiaiDau::Doi doi = tep.DoiThu(i);
    const std::string_view ten = doi.ten;
    const auto moTa = [i] { return "doi bong " + ChuSo(i + 1); };
    const auto [noi, moi] = thuTuTheoTen->emplace(ten, i);
    if (!moi) {
      ThemCanhBao(ds, doi.dong,
                  moTa() + ": ten " + TrongNgoac(ten) + " trung voi doi bong " +
                      ChuSo(noi->second + 1) + " o dong " + ChuSo(tep.DoiThu(noi->second).dong) +
                      "; co go nham khong?");
    } else if (coByteCao && CoByteCao(ten)) {
      // One typed precomposed and one with its marks apart: a search finds only the first.
      const auto [khac, moiPhanTach] = thuTuTheoDangPhanTach.emplace(sosanh::DangPhanTach(ten), i);
      if (!moiPhanTach) {
        ThemCanhBao(ds, doi.dong,
                    moTa() + ": ten " + TrongNgoac(ten) + " giong ten doi bong " +
                        ChuSo(khac->second + 1) + " o dong " +
                        ChuSo(tep.DoiThu(khac->second).dong) +
                        " khi tim kiem (cung chu, khac dang Unicode); co go nham khong?");
      }
    }
    if (KhacBietTen::CoKhoangTrangBien(ten)) {
      ThemKhoangTrangBien(ds, doi.dong, moTa() + ": ten", ten);
    }
    if (CoTheSaiTen(ten, coByteCao)) XetTen(ds, doi.dong, moTa() + ": ten", ten);
    // The players through the plan: a value made for each costs more (bench/README.md).
    XetCauThu(tep.NoiDung(), tep.KeHoach().doiBong[i], cauThu, coByteCao, &oSo, ds);
    cauThu += doi.soCauThu;
  }
}

}  // namespace canhbao
