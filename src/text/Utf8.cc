/*
 * Decodes, encodes and searches UTF-8 one code point at a time, with no state kept between calls.
 * The decoder reports a malformed sequence as length 0 and leaves its output alone, so the caller
 * chooses how to step past it; the search here moves on by one byte.
 */
#include "text/Utf8.h"

namespace utf8 {

std::size_t GiaiMa(std::string_view chu, std::size_t i, char32_t* kyTu) {
  const auto byteTai = [&chu](std::size_t k) { return static_cast<unsigned char>(chu[k]); };
  const unsigned char dauTien = byteTai(i);
  std::size_t soByte;
  char32_t giaTriMa;
  // The bounds of the second byte are what rule out overlong forms, surrogates and > U+10FFFF.
  unsigned char thap = 0x80;
  unsigned char cao = 0xBF;
  if (dauTien < 0x80) {
    *kyTu = dauTien;
    return 1;
  } else if (dauTien < 0xC2) {
    // 0x80 to 0xBF only continue a sequence; 0xC0 and 0xC1 could only start overlong forms of
    // ASCII.
    return 0;
  } else if (dauTien < 0xE0) {
    soByte = 2;
    giaTriMa = dauTien & 0x1F;
  } else if (dauTien < 0xF0) {
    soByte = 3;
    giaTriMa = dauTien & 0x0F;
    if (dauTien == 0xE0) thap = 0xA0;
    if (dauTien == 0xED) cao = 0x9F;
  } else if (dauTien < 0xF5) {
    soByte = 4;
    giaTriMa = dauTien & 0x07;
    if (dauTien == 0xF0) thap = 0x90;
    if (dauTien == 0xF4) cao = 0x8F;
  } else {
    return 0;
  }
  // i is already known to be inside chu, so the subtraction cannot wrap.
  if (chu.size() - i < soByte) return 0;
  for (std::size_t k = 1; k < soByte; ++k) {
    const unsigned char b = byteTai(i + k);
    if (b < thap || b > cao) return 0;
    // Only the second byte has narrowed bounds. Each byte adds six bits: E1 BB 87 goes 0x1, 0x7B,
    // 0x1EC7.
    thap = 0x80;
    cao = 0xBF;
    giaTriMa = (giaTriMa << 6) | (b & 0x3F);
  }
  *kyTu = giaTriMa;
  return soByte;
}

void MaHoa(char32_t kyTu, std::string* ra) {
  const auto byte = [ra](char32_t b) { ra->push_back(static_cast<char>(b)); };
  if (kyTu < 0x80) {
    byte(kyTu);
  } else if (kyTu < 0x800) {
    byte(0xC0 | (kyTu >> 6));
    byte(0x80 | (kyTu & 0x3F));
  } else if (kyTu < 0x10000) {
    byte(0xE0 | (kyTu >> 12));
    byte(0x80 | ((kyTu >> 6) & 0x3F));
    byte(0x80 | (kyTu & 0x3F));
  } else {
    byte(0xF0 | (kyTu >> 18));
    byte(0x80 | ((kyTu >> 12) & 0x3F));
    byte(0x80 | ((kyTu >> 6) & 0x3F));
    byte(0x80 | (kyTu & 0x3F));
  }
}

std::string_view TimKyTu(std::string_view chu, bool (*thoa)(char32_t)) {
  for (std::size_t i = 0; i < chu.size();) {
    char32_t kyTu = static_cast<unsigned char>(chu[i]);
    const std::size_t soByte = kyTu < 0x80 ? 1 : GiaiMa(chu, i, &kyTu);
    if (soByte == 0) {
      ++i;
      continue;
    }
    if (thoa(kyTu)) return chu.substr(i, soByte);
    i += soByte;
  }
  return {};
}

}  // namespace utf8
