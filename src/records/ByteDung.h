// Where the load's line scan must stop, sixteen bytes at a time: at a '#' and at any control
// byte (0x00-0x1F, 0x7F), which covers the line feed, a CR and the tab. The scan looks at every
// byte of the text once, so this is the load's innermost loop.
#ifndef GIAIDAU_RECORDS_BYTEDUNG_H_
#define GIAIDAU_RECORDS_BYTEDUNG_H_

#include <cstdint>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define GIAIDAU_BYTEDUNG_SSE2 1
#endif

namespace quet {

inline constexpr int kKhoi = 16;

inline bool LaByteDung(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b < 0x20 || b == 0x7F || b == '#';
}

// Bit i set exactly when byte i of the kKhoi bytes from `p` is one to stop at: one byte at a
// time, on any machine.
inline std::uint32_t ByteDungTungByte(const char* p) {
  std::uint32_t co = 0;
  for (int i = 0; i < kKhoi; ++i) {
    if (LaByteDung(p[i])) co |= std::uint32_t{1} << i;
  }
  return co;
}

// The same, on x86-64 (whose every processor has SSE2) in a few instructions for all sixteen.
inline std::uint32_t ByteDung(const char* p) {
#if defined(GIAIDAU_BYTEDUNG_SSE2)
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i thang = _mm_cmpeq_epi8(v, _mm_set1_epi8('#'));
  // Unsigned, b <= 0x1F exactly when min(b, 0x1F) == b.
  const __m128i duoi20 = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(0x1F)), v);
  const __m128i xoa = _mm_cmpeq_epi8(v, _mm_set1_epi8(0x7F));
  return static_cast<std::uint32_t>(
      _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(thang, duoi20), xoa)));
#else
  return ByteDungTungByte(p);
#endif
}

// The place of the lowest bit set in `co`, which is not 0.
inline int BitThapNhat(std::uint32_t co) {
#if defined(__GNUC__)
  return __builtin_ctz(co);
#else
  int i = 0;
  while ((co >> i & 1) == 0) ++i;
  return i;
#endif
}

}  // namespace quet

#endif  // GIAIDAU_RECORDS_BYTEDUNG_H_
