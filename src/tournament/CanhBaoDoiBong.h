// The warnings about the teams and their players: names, a name listed twice (in the same
// bytes or in another Unicode form), identity numbers repeated within a team, weights that are
// no player's kg.
#ifndef GIAIDAU_TOURNAMENT_CANHBAODOIBONG_H_
#define GIAIDAU_TOURNAMENT_CANHBAODOIBONG_H_

#include <cstddef>
#include <string_view>
#include <unordered_map>

#include "records/TepGiaiDau.h"
#include "tournament/CanhBaoTen.h"

namespace canhbao {

// Each team name, with the place (from 0) of the first team of that name: the same bytes, as
// cungdoi::TheoDiem compares, so a match team found here counts everywhere.
using ThuTuTheoTen = std::unordered_map<std::string_view, std::size_t>;

// The teams of `tep`, whose text holds bytes beyond ASCII only when `coByteCao`; fills
// `thuTuTheoTen`.
void XetDoiBong(const TepGiaiDau& tep, bool coByteCao, ThuTuTheoTen* thuTuTheoTen, DanhSach* ds);

}  // namespace canhbao

#endif  // GIAIDAU_TOURNAMENT_CANHBAODOIBONG_H_
