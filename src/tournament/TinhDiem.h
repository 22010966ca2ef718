// League points of the three fixed clubs, from the matches they played against one another,
// and the points table that shows them.
#ifndef GIAIDAU_TOURNAMENT_TINHDIEM_H_
#define GIAIDAU_TOURNAMENT_TINHDIEM_H_

#include <array>
#include <cstdint>
#include <ostream>
#include <string_view>

#include "table/KhoiBang.h"

namespace diem {

inline constexpr std::array<std::string_view, 3> kCauLacBo = {"Hoang Anh Gia Lai", "Ha Noi FC",
                                                              "Hai Phong FC"};

// Totals in the order of kCauLacBo.
using BangDiem = std::array<std::int32_t, 3>;

// Adds what one match earns: 3 to the club that scored more, 1 to each on equal goals. Only a
// match between two different clubs of kCauLacBo, named exactly, earns anything.
void CongDiem(std::string_view doi1, std::string_view doi2, std::int32_t ban1, std::int32_t ban2,
              BangDiem* diem);

// The empty line, the title and the ruled table of the three clubs, added to `khoi`.
void ThemBangDiem(const BangDiem& diem, KhoiBang* khoi);
// The same written to `ra`.
void GhiBangDiem(const BangDiem& diem, std::ostream& ra);

}  // namespace diem

#endif  // GIAIDAU_TOURNAMENT_TINHDIEM_H_
