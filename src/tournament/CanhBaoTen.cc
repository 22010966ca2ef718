#include "tournament/CanhBaoTen.h"

#include <algorithm>
#include <array>
#include <utility>

#include "text/ChuGiong.h"
#include "text/HienThi.h"
#include "text/KhacBietTen.h"
#include "text/SoSanhTen.h"
#include "text/VoHinh.h"
#include "tournament/TinhDiem.h"

namespace canhbao {

std::string ChuSo(std::uint64_t so) { return std::to_string(so); }

std::string TrongNgoac(std::string_view chu) { return '"' + hienthi::GiaTri(chu) + '"'; }

void ThemCanhBao(DanhSach* ds, std::uint32_t dong, std::string noiDung) {
  ds->push_back(CanhBao{dong, std::move(noiDung)});
}

void ThemKhoangTrangBien(DanhSach* ds, std::uint32_t dong, const std::string& moTa,
                         std::string_view ten) {
  ThemCanhBao(ds, dong,
              moTa + " " + TrongNgoac(ten) + " " + KhacBietTen::MoTaKhoangTrangBien(ten) +
                  "; co nen xoa khong?");
}

bool CoByteCao(std::string_view chu) {
  return std::any_of(chu.begin(), chu.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

bool CoTheSaiTen(std::string_view ten, bool coByteCao) {
  if (ten.empty() || (coByteCao && CoByteCao(ten))) return true;
  if (ten.find('\t') != std::string_view::npos) return true;
  // Two spaces in a row hold a space at an odd place; a search for "  " costs twice as much.
  for (std::size_t i = 1; i < ten.size(); i += 2) {
    if (ten[i] == ' ' && (ten[i - 1] == ' ' || (i + 1 < ten.size() && ten[i + 1] == ' '))) {
      return true;
    }
  }
  return false;
}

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
  // Pasted from a spreadsheet: the tab looks like spaces, and moves a table's columns.
  if (dau != std::string_view::npos &&
      ten.substr(dau, cuoi - dau + 1).find('\t') != std::string_view::npos) {
    ThemCanhBao(
        ds, dong,
        moTa + " " + TrongNgoac(ten) + " co dau tab o giua; co nen thay bang dau cach khong?");
  }
  if (!CoByteCao(ten)) return;
  // Nothing else is looked for in such a name: a crafted one would cost each look its length.
  if (sosanh::CoDauLienQuaNhieu(ten, KhacBietTen::kDauToiDa)) {
    ThemCanhBao(ds, dong,
                moTa + " " + TrongNgoac(ten) + " co chu mang hon " + ChuSo(KhacBietTen::kDauToiDa) +
                    " dau lien nhau; co go nham khong?");
    return;
  }
  if (const char32_t la = vohinh::TimKhoangTrangLa(ten)) {
    ThemCanhBao(ds, dong,
                moTa + " " + TrongNgoac(ten) + " co dau cach la <" + hienthi::MaSo(la) +
                    ">, khong phai dau cach thuong; co nen thay khong?");
  }
  if (const char32_t voHinh = vohinh::TimVoHinh(ten)) {
    ThemCanhBao(ds, dong,
                moTa + " " + TrongNgoac(ten) + " co ky tu khong nhin thay <" +
                    hienthi::MaSo(voHinh) + ">; co nen xoa khong?");
  }
  if (const char32_t giong = chugiong::TimChuGiong(ten)) {
    ThemCanhBao(
        ds, dong,
        moTa + " " + TrongNgoac(ten) + " co chu " + chugiong::MoTa(giong) + "; co go nham khong?");
  }
}

std::optional<std::size_t> GiongCauLacBo(std::string_view ten, std::uint32_t* khacBiet) {
  // Taken apart once for the run; each name is read in place against them, and most are turned
  // away at their first letter.
  static const std::array<KhacBietTen, 3> kTachRoi = {KhacBietTen(diem::kCauLacBo[0]),
                                                      KhacBietTen(diem::kCauLacBo[1]),
                                                      KhacBietTen(diem::kCauLacBo[2])};
  for (std::size_t i = 0; i < kTachRoi.size(); ++i) {
    const std::optional<KhacBietTen::KhacBiet> khac = kTachRoi[i].SoVoi(ten);
    if (khac && *khac != 0 && (*khac & KhacBietTen::kMotPhan) == 0) {
      *khacBiet = *khac;
      return i;
    }
  }
  return std::nullopt;
}

std::string ChiTinhCauLacBo(std::size_t thu) {
  return "bang diem (chuc nang 5) chi tinh ten viet dung tung chu \"" +
         std::string(diem::kCauLacBo[thu]) + "\"";
}

bool LaTrong(std::string_view chu) {
  for (const char c : chu) {
    if (c != ' ' && c != '\t') return false;
  }
  return true;
}

}  // namespace canhbao
