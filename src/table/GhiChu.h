// Writing a ready-made text to a stream as it is, in one call.
#ifndef GIAIDAU_TABLE_GHICHU_H_
#define GIAIDAU_TABLE_GHICHU_H_

#include <ostream>
#include <string_view>

inline void GhiChu(std::ostream& ra, std::string_view chu) {
  ra.write(chu.data(), static_cast<std::streamsize>(chu.size()));
}

#endif  // GIAIDAU_TABLE_GHICHU_H_
