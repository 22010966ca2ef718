// The layout of the team table, shared by the team block (DoiBong) and the player row (CauThu).
// The team's own columns come first and the player's follow, from the player's number on. A
// team's first line holds both; each further player has a line of its own under blank team
// columns.
#ifndef GIAIDAU_RECORDS_BANGDOIBONG_H_
#define GIAIDAU_RECORDS_BANGDOIBONG_H_

#include <cstddef>

#include "table/Bang.h"

// The team table, left to right.
inline constexpr bang::Cot kBangDoiBong[] = {
    {"STT", 3},        {"TEN DOI BONG", 17}, {"DIA PHUONG", 10},    {"HUAN LUYEN VIEN", 15},
    {"STT", 3},        {"HO VA TEN", 17},    {"SO CHUNG MINH", 13}, {"QUOC TICH", 9},
    {"NGAY SINH", 10}, {"CHIEU CAO", 9},     {"VI TRI DAU", 10},    {"CAN NANG", 8},
};

// The team's columns, before the player's.
inline constexpr std::size_t kSoCotDoiBong = 4;

#endif  // GIAIDAU_RECORDS_BANGDOIBONG_H_
