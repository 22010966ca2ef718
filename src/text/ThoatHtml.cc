#include "text/ThoatHtml.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "text/Utf8.h"

namespace html {
namespace {

constexpr std::string_view kThay = "\xEF\xBF\xBD";  // U+FFFD

// 0: an ASCII byte copied as it is; 1: one that is replaced; 2: the start of a multi-byte
// sequence, to be decoded.
constexpr std::array<unsigned char, 256> LapLoai() {
  std::array<unsigned char, 256> loai{};
  for (int b = 0; b < 256; ++b) {
    if (b >= 0x80) {
      loai[b] = 2;
    } else if ((b < 0x20 && b != '\t') || b == 0x7F || b == '&' || b == '<' || b == '>' ||
               b == '"' || b == '\'') {
      loai[b] = 1;
    }
  }
  return loai;
}
constexpr std::array<unsigned char, 256> kLoai = LapLoai();

std::string_view ThamChieu(char c) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    case '\'':
      return "&#39;";
  }
  return kThay;
}

char* Chep(std::string_view chu, char* dich) {
  std::memcpy(dich, chu.data(), chu.size());
  return dich + chu.size();
}

}  // namespace

char* GhiVanBan(std::string_view giaTri, char* dich) {
  std::size_t i = 0;
  while (i < giaTri.size()) {
    // The run copied as it is: nearly always the whole value.
    const std::size_t dau = i;
    while (i < giaTri.size() && kLoai[static_cast<unsigned char>(giaTri[i])] == 0) ++i;
    dich = Chep(giaTri.substr(dau, i - dau), dich);
    if (i == giaTri.size()) break;
    if (kLoai[static_cast<unsigned char>(giaTri[i])] == 1) {
      dich = Chep(ThamChieu(giaTri[i]), dich);
      ++i;
      continue;
    }
    char32_t kyTu;
    const std::size_t soByte = utf8::GiaiMa(giaTri, i, &kyTu);
    if (soByte == 0 || utf8::LaDieuKhien(kyTu)) {
      dich = Chep(kThay, dich);
      i += soByte == 0 ? 1 : soByte;
    } else {
      dich = Chep(giaTri.substr(i, soByte), dich);
      i += soByte;
    }
  }
  return dich;
}

void ThemVanBan(std::string_view giaTri, std::string* ra) {
  // Most values are printable ASCII with nothing to escape: appended as they are, where room for
  // the worst case would be zero-filled first at six bytes a byte (bench/README.md).
  if (std::all_of(giaTri.begin(), giaTri.end(), [](char c) {
        return c >= 0x20 && c < 0x7F && c != '&' && c != '<' && c != '>' && c != '"' && c != '\'';
      })) {
    ra->append(giaTri);
    return;
  }
  const std::size_t truoc = ra->size();
  ra->resize(truoc + kToiDaMoiByte * giaTri.size());
  char* const het = GhiVanBan(giaTri, ra->data() + truoc);
  ra->resize(static_cast<std::size_t>(het - ra->data()));
}

}  // namespace html
