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
#include "tournament/NgayThang.h"
#include "tournament/TinhDiem.h"

namespace canhbao {
namespace {

// Weights outside this range are a height, a code or a typo rather than a player's kg.
constexpr std::int32_t kCanNangThap = 15;
constexpr std::int32_t kCanNangCao = 250;

// Whether `chu` holds a digit and no letter or other sign: a number, spaces aside.
bool ToanChuSo(std::string_view chu) {
  bool coSo = false;
  for (const char c : chu) {
    if (c >= '0' && c <= '9') {
      coSo = true;
    } else if (c != ' ' && c != '\t') {
      return false;
    }
  }
  return coSo;
}

// Whether `chu` holds a letter: ASCII, or any byte beyond it (a Vietnamese letter).
bool CoChu(std::string_view chu) {
  return std::any_of(chu.begin(), chu.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           static_cast<unsigned char>(c) >= 0x80;
  });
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
    // The two first columns typed the other way round: a name of digits, a number of words.
    if (ToanChuSo(ten) && CoChu(so)) {
      ThemCanhBao(ds, ct.dong,
                  moTa(j) + ": ten " + TrongNgoac(ten) + " la so, so chung minh " + TrongNgoac(so) +
                      " la chu; hai cot nay co bi doi cho khong?");
    }
    const std::string_view ngaySinh = ct.truong.Truong(noiDung, 3);
    if (const auto ngay = NgayThang::Doc(ngaySinh); ngay && !ngay->CoThat()) {
      ThemCanhBao(ds, ct.dong,
                  moTa(j) + ": ngay sinh " + TrongNgoac(ngaySinh) +
                      " khong co tren lich (ngay/thang/nam); co go nham khong?");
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
    } else if (coByteCao && CoByteCao(ten) &&
               !sosanh::CoDauLienQuaNhieu(ten, KhacBietTen::kDauToiDa)) {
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
    std::uint32_t khacCauLacBo = 0;
    if (const std::optional<std::size_t> cauLacBo = GiongCauLacBo(ten, &khacCauLacBo)) {
      ThemCanhBao(ds, doi.dong,
                  moTa() + ": ten " + TrongNgoac(ten) + " gan giong ten \"" +
                      std::string(diem::kCauLacBo[*cauLacBo]) + "\" (" +
                      KhacBietTen(ten).MoTa(KhacBietTen(diem::kCauLacBo[*cauLacBo]), khacCauLacBo) +
                      "): " + ChiTinhCauLacBo(*cauLacBo) + "; co nen go lai khong?");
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
