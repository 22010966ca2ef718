// The column layouts of the ruled tables, and the separator lines and header rows built from
// them.
#ifndef GIAIDAU_RECORDS_BANG_H_
#define GIAIDAU_RECORDS_BANG_H_

#include <cstddef>
#include <string>

#include "records/KhoiBang.h"

namespace bang {

struct Cot {
  std::string_view tieuDe;
  std::size_t rong;
};

// Team table: the team's number, its three cells, then the player's number and seven cells.
inline constexpr Cot kCotDoiBong[] = {
    {"STT", 3},        {"TEN DOI BONG", 17}, {"DIA PHUONG", 10},    {"HUAN LUYEN VIEN", 15},
    {"STT", 3},        {"HO VA TEN", 17},    {"SO CHUNG MINH", 13}, {"QUOC TICH", 9},
    {"NGAY SINH", 10}, {"CHIEU CAO", 9},     {"VI TRI DAU", 10},    {"CAN NANG", 8},
};
inline constexpr Cot kCotTranDau[] = {
    {"STT", 3},
    {"NGAY THI DAU", 12},
    {"SAN THI DAU", 12},
    {"TEN DOI BONG 1", 19},
    {"TEN DOI BONG 2", 19},
    {"TI SO 2 DOI", 11},
};
inline constexpr Cot kCotDiem[] = {{" STT", 5}, {"     TEN DOI BONG", 25}, {"  Diem", 10}};

// Column index of the first player column in kCotDoiBong (its "STT").
inline constexpr std::size_t kCotCauThuDauTien = 4;

// "+", a run of dashes as wide as each column followed by "+", then "\n".
std::string VachNgang(const Cot* cot, std::size_t soCot);

// Each column's title as a cell, then the row ending.
std::string HangTieuDe(const Cot* cot, std::size_t soCot);

template <std::size_t N>
std::string VachNgang(const Cot (&cot)[N]) {
  return VachNgang(cot, N);
}
template <std::size_t N>
std::string HangTieuDe(const Cot (&cot)[N]) {
  return HangTieuDe(cot, N);
}

// The team table's and match table's fixed lines, built once.
const std::string& VachDoiBong();
const std::string& TieuDeDoiBong();
const std::string& VachTranDau();
const std::string& TieuDeTranDau();

// The blank team cells that begin the row of every player after a team's first.
const std::string& TienToCauThu();

}  // namespace bang

#endif  // GIAIDAU_RECORDS_BANG_H_
