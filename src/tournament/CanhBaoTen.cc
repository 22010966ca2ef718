#include "tournament/CanhBaoTen.h"

#include <algorithm>
#include <utility>

#include "text/ChuGiong.h"
#include "text/HienThi.h"
#include "text/KhacBietTen.h"
#include "text/VoHinh.h"

namespace canhbao {
namespace {

// What is wrong with the look-alike letter `kyTu` that chugiong::TimChuGiong found.
std::string MoTaChuGiong(char32_t kyTu) {
  if (kyTu == 0xD0) return "U+00D0 (eth), khong phai chu D gach U+0110";
  if (kyTu == 0xF0) return "U+00F0 (eth), khong phai chu d gach U+0111";
  return std::string(kyTu < 0x400 ? "Hy Lap " : "Kirin ") + hienthi::MaSo(kyTu) +
         " giong chu Latin";
}

}  // namespace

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

bool LaTrong(std::string_view chu) {
  for (const char c : chu) {
    if (c != ' ' && c != '\t') return false;
  }
  return true;
}

}  // namespace canhbao
