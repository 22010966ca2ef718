#include "text/ThoatHtml.h"

#include <array>
#include <cstddef>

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

}  // namespace

void ThemVanBan(std::string_view giaTri, std::string* ra) {
  std::size_t i = 0;
  while (i < giaTri.size()) {
    // The run that goes as it is, nearly always the whole value.
    std::size_t j = i;
    while (j < giaTri.size() && kLoai[static_cast<unsigned char>(giaTri[j])] == 0) ++j;
    ra->append(giaTri.data() + i, j - i);
    if (j == giaTri.size()) return;
    if (kLoai[static_cast<unsigned char>(giaTri[j])] == 1) {
      ra->append(ThamChieu(giaTri[j]));
      i = j + 1;
      continue;
    }
    char32_t kyTu;
    const std::size_t soByte = utf8::GiaiMa(giaTri, j, &kyTu);
    if (soByte == 0 || utf8::LaDieuKhien(kyTu)) {
      ra->append(kThay);
      i = j + (soByte == 0 ? 1 : soByte);
    } else {
      ra->append(giaTri.data() + j, soByte);
      i = j + soByte;
    }
  }
}

}  // namespace html
