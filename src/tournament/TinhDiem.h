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

// What a result is worth to the team that scored `banThang` and let in `banThua`: 3 for a win,
// 1 for a draw, 0 for a loss. The points of the clubs, the standings and the page count by it.
inline constexpr std::int32_t DiemTran(std::int32_t banThang, std::int32_t banThua) {
  return banThang > banThua ? 3 : banThang == banThua ? 1 : 0;
}

// Totals in the order of kCauLacBo.
using BangDiem = std::array<std::int32_t, 3>;

// Adds what one match earns each club (DiemTran). Only a match between two different clubs of
// kCauLacBo, named as cungdoi::TheoDiem compares, earns anything.
void CongDiem(std::string_view doi1, std::string_view doi2, std::int32_t ban1, std::int32_t ban2,
              BangDiem* diem);

// The empty line, the title and the ruled table of the three clubs, added to `khoi`.
void ThemBangDiem(const BangDiem& diem, KhoiBang* khoi);
// The same written to `ra`.
void GhiBangDiem(const BangDiem& diem, std::ostream& ra);

}  // namespace diem

#endif  // GIAIDAU_TOURNAMENT_TINHDIEM_H_
