// The bytes the load looks for, thirty-two at a time, and the characters no line read may hold.
#ifndef GIAIDAU_RECORDS_BYTEDUNG_H_
#define GIAIDAU_RECORDS_BYTEDUNG_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/Utf8.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define GIAIDAU_BYTEDUNG_SSE2 1
#endif

namespace timbyte {

// Two SSE2 registers' worth: a player line of some sixty bytes is looked at in two steps rather
// than four (bench/README.md, "Why the fast paths"). The masks below hold a bit for each byte.
inline constexpr int kKhoi = 32;

// What a block of kKhoi bytes holds: bit i of each mask stands for byte i.
struct DanhDau {
  std::uint32_t dieuKhien;  // control bytes (utf8::LaByteDieuKhien)
  std::uint32_t cao;        // bytes 0x80-0xFF, which no ASCII text holds
  std::uint32_t phanCach;   // '#', the field separator
};

// The masks of the kKhoi bytes from `p`, one byte at a time, on any machine.
inline DanhDau DanhDauTungByte(const char* p) {
  DanhDau ket{0, 0, 0};
  for (int i = 0; i < kKhoi; ++i) {
    const std::uint32_t bit = std::uint32_t{1} << i;
    if (utf8::LaByteDieuKhien(p[i])) ket.dieuKhien |= bit;
    if (static_cast<unsigned char>(p[i]) >= 0x80) ket.cao |= bit;
    if (p[i] == '#') ket.phanCach |= bit;
  }
  return ket;
}

#if defined(GIAIDAU_BYTEDUNG_SSE2)
// The masks of the sixteen bytes from `p`, one register, in a few instructions.
inline DanhDau DanhDauMuoiSau(const char* p) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  // Unsigned, b <= 0x1F exactly when min(b, 0x1F) == b.
  const __m128i duoi20 = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(0x1F)), v);
  const __m128i xoa = _mm_cmpeq_epi8(v, _mm_set1_epi8(0x7F));
  const __m128i phanCach = _mm_cmpeq_epi8(v, _mm_set1_epi8('#'));
  return DanhDau{static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_or_si128(duoi20, xoa))),
                 static_cast<std::uint32_t>(_mm_movemask_epi8(v)),
                 static_cast<std::uint32_t>(_mm_movemask_epi8(phanCach))};
}
#endif

// The same, on x86-64 (whose every processor has SSE2) sixteen bytes at a time.
inline DanhDau DanhDauKhoi(const char* p) {
#if defined(GIAIDAU_BYTEDUNG_SSE2)
  static_assert(kKhoi == 32, "a block is two registers of sixteen bytes");
  const DanhDau dau = DanhDauMuoiSau(p);
  const DanhDau sau = DanhDauMuoiSau(p + 16);
  return DanhDau{dau.dieuKhien | sau.dieuKhien << 16, dau.cao | sau.cao << 16,
                 dau.phanCach | sau.phanCach << 16};
#else
  return DanhDauTungByte(p);
#endif
}

// The place of the lowest bit set in `bit`, which is not 0.
inline int BitThapNhat(std::uint32_t bit) {
#if defined(__GNUC__)
  return __builtin_ctz(bit);
#else
  int i = 0;
  while ((bit >> i & 1) == 0) ++i;
  return i;
#endif
}

// The bytes of the first Unicode control in `chu`: a C1 control (U+0080-U+009F) or a
// bidirectional embedding, override or isolate control (U+202A-U+202E, U+2066-U+2069) written
// as a well-formed UTF-8 sequence, wherever it stands; bytes that are not UTF-8 are skipped one
// by one, so a legacy byte 0x80-0x9F on its own is a letter, not a control. Empty when there is
// none.
inline std::string_view DieuKhienUnicode(std::string_view chu) {
  return utf8::TimKyTu(chu, utf8::LaDieuKhien);
}

}  // namespace timbyte

#endif  // GIAIDAU_RECORDS_BYTEDUNG_H_
