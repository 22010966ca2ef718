// How many terminal columns a cell value takes up.
#ifndef GIAIDAU_RECORDS_DORONG_H_
#define GIAIDAU_RECORDS_DORONG_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace bang {

// True when no byte of `giaTri` has its top bit set.
inline bool LaAscii(std::string_view giaTri);

// Display columns of a value that is not pure ASCII: see DoRong.
std::size_t DoRongUtf8(std::string_view giaTri);

// Display columns of `giaTri`. A valid UTF-8 value counts 0 for a combining mark, 2 for an East
// Asian Wide or Fullwidth character and 1 for any other code point; anything that is not valid
// UTF-8 counts one column per byte, as ASCII does.
inline std::size_t DoRong(std::string_view giaTri) {
  return LaAscii(giaTri) ? giaTri.size() : DoRongUtf8(giaTri);
}

namespace chitiet {
inline std::uint64_t Doc(const char* p, std::size_t n) {
  std::uint64_t tam = 0;
  std::memcpy(&tam, p, n);
  return tam;
}
}  // namespace chitiet

// Every cell of a listing passes here, and nearly all are ASCII, so this reads whole words; the
// last word overlaps the one before rather than ending in a byte loop.
inline bool LaAscii(std::string_view giaTri) {
  const char* p = giaTri.data();
  const std::size_t n = giaTri.size();
  std::uint64_t gop = 0;
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 <= n; i += 8) gop |= chitiet::Doc(p + i, 8);
    gop |= chitiet::Doc(p + n - 8, 8);
  } else if (n >= 4) {
    gop = chitiet::Doc(p, 4) | chitiet::Doc(p + n - 4, 4);
  } else {
    for (std::size_t i = 0; i < n; ++i) gop |= static_cast<unsigned char>(p[i]);
  }
  return (gop & 0x8080808080808080u) == 0;
}

}  // namespace bang

#endif  // GIAIDAU_RECORDS_DORONG_H_
