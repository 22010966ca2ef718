// Writing a ready-made text to a stream as it is, in one call.
#ifndef GIAIDAU_RECORDS_GHI_H_
#define GIAIDAU_RECORDS_GHI_H_

#include <ostream>
#include <string_view>

inline void Ghi(std::ostream& ra, std::string_view chu) {
  ra.write(chu.data(), static_cast<std::streamsize>(chu.size()));
}

#endif  // GIAIDAU_RECORDS_GHI_H_
