#include "tournament/CanhBaoDoiBong.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "text/HienThi.h"
#include "text/KhacBietTen.h"
#include "text/SoSanhTen.h"
#include "tournament/ChuDaGap.h"

namespace canhbao {
namespace {

// Weights outside this range are a height, a code or a typo rather than a player's kg.
constexpr std::int32_t kCanNangThap = 15;
constexpr std::int32_t kCanNangCao = 250;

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

}  // namespace

void XetDoiBong(const TepGiaiDau& tep, bool coByteCao, ThuTuTheoTen* thuTuTheoTen, DanhSach* ds) {
  ChuDaGap soDaGap;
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
    XetCauThu(tep.NoiDung(), tep.KeHoach().doiBong[i], cauThu, coByteCao, &soDaGap, ds);
    cauThu += doi.soCauThu;
  }
}

}  // namespace canhbao
