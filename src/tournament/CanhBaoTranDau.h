// The warnings about the matches: teams not in the list (with the listed name meant) or listed
// in another Unicode form, the same match twice, dates that do not read, are not on the
// calendar, are written in another style or lie a year from the others, negative goals, text
// after the second goal count, and text after the last match.
#ifndef GIAIDAU_TOURNAMENT_CANHBAOTRANDAU_H_
#define GIAIDAU_TOURNAMENT_CANHBAOTRANDAU_H_

#include <cstddef>

#include "records/TepGiaiDau.h"
#include "tournament/CanhBaoDoiBong.h"
#include "tournament/CanhBaoTen.h"

namespace canhbao {

// The matches of `tep`, the teams listed in `thuTuTheoTen`; returns how many were between two of
// the three clubs.
std::size_t XetTranDau(const TepGiaiDau& tep, bool coByteCao, const ThuTuTheoTen& thuTuTheoTen,
                       DanhSach* ds);

// The first line of the text the load did not read that is not blank: the match count may be
// short.
void XetPhanThua(const TepGiaiDau& tep, DanhSach* ds);

}  // namespace canhbao

#endif  // GIAIDAU_TOURNAMENT_CANHBAOTRANDAU_H_
