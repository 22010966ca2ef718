#include "text/HienThi.h"

#include <cstdint>

#include "text/DoRong.h"
#include "text/Utf8.h"
#include "text/VoHinh.h"

namespace hienthi {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void ThemHex(std::string* ra, std::string_view byte) {
  for (const char c : byte) {
    const auto b = static_cast<unsigned char>(c);
    *ra += {'\\', 'x', kHex[b >> 4], kHex[b & 15]};
  }
}

// Appends the character `kyTuDo`, which is `kyTu` in `soByte` bytes (0: a byte that is not
// UTF-8), as a message shows it.
void ThemKyTu(std::string* ra, std::string_view kyTuDo, char32_t kyTu, std::size_t soByte) {
  if (kyTuDo[0] == '\t') {
    // Pasted from a spreadsheet, a row is tabs where '#' belong: they must show as such.
    *ra += "\\t";
  } else if (soByte == 0 || utf8::LaByteDieuKhien(kyTuDo[0]) || utf8::LaDieuKhien(kyTu)) {
    // A terminal acts on controls, and bytes that are not UTF-8 may form one in its encoding.
    ThemHex(ra, kyTuDo);
  } else if (soByte > 1 && (vohinh::LaVoHinh(kyTu) || vohinh::LaKhoangTrangLa(kyTu))) {
    // Shown as it is, it would look like a space or like nothing at all.
    (*ra += '<') += MaSo(kyTu) += '>';
  } else {
    *ra += kyTuDo;
  }
}

// `giaTri` as shown, as many whole characters as fit in `soCotToiDa` columns once shown with no
// more than `soDauToiDa` marks on one letter, then "..." when something was left out.
std::string Hien(std::string_view giaTri, std::size_t soCotToiDa, std::size_t soDauToiDa) {
  std::string ra;
  std::string hien;
  std::size_t cot = 0;
  std::size_t soDau = 0;
  std::size_t i = 0;
  while (i < giaTri.size()) {
    char32_t kyTu = static_cast<unsigned char>(giaTri[i]);
    const std::size_t soByte = kyTu < 0x80 ? 1 : utf8::GiaiMa(giaTri, i, &kyTu);
    // A byte that is not UTF-8 stands alone.
    const std::size_t dai = soByte == 0 ? 1 : soByte;
    hien.clear();
    ThemKyTu(&hien, giaTri.substr(i, dai), kyTu, soByte);
    // What is shown is what takes room on the line; a mark after the last letter takes none.
    const std::size_t rong = bang::DoRong(hien);
    if (cot + rong > soCotToiDa) break;
    soDau = rong == 0 ? soDau + 1 : 0;
    if (soDau > soDauToiDa) break;
    cot += rong;
    ra += hien;
    i += dai;
  }
  if (i < giaTri.size()) ra += "...";
  return ra;
}

}  // namespace

std::string MaSo(char32_t kyTu) {
  std::string so;
  for (; kyTu != 0 || so.size() < 4; kyTu >>= 4) so.insert(so.begin(), kHex[kyTu & 15]);
  return "U+" + so;
}

std::string GiaTri(std::string_view giaTri) { return Hien(giaTri, kSoCotToiDa, kSoDauToiDa); }

std::string GiaTriKhacVoi(std::string_view giaTri, std::string_view khac) {
  std::string hien = GiaTri(giaTri);
  if (giaTri == khac || hien != GiaTri(khac)) return hien;
  // Both start alike up to `khacTu`; from a character boundary some characters before it.
  constexpr std::size_t kSoKyTuTruoc = 10;
  std::size_t khacTu = 0;
  while (khacTu < giaTri.size() && khacTu < khac.size() && giaTri[khacTu] == khac[khacTu]) {
    ++khacTu;
  }
  std::size_t tu = khacTu;
  for (std::size_t soKyTu = 0; tu > 0 && soKyTu < kSoKyTuTruoc;) {
    --tu;
    // A continuation byte is not where a character starts.
    if ((static_cast<unsigned char>(giaTri[tu]) & 0xC0) != 0x80) ++soKyTu;
  }
  return "..." + GiaTri(giaTri.substr(tu));
}

// A path is never cut: its end says which file, its start which folder.
std::string DuongDan(std::string_view duongDan) { return Hien(duongDan, SIZE_MAX, SIZE_MAX); }

}  // namespace hienthi
