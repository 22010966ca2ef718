// A few lines about the tournament to paste into a chat app: its name, when it was last
// updated, the standings (a line a team: rank, team, points, played, won, drawn, lost, goal
// difference, and any deduction with its reason; a block a group, each under its name; under an
// order other than the default, the teams no rule parted) and the results of the latest day
// (NhomTheoNgay). Plain text in Vietnamese with diacritics and no table rules, since a chat
// shows it in a proportional font.
#ifndef GIAIDAU_TOURNAMENT_TOMTAT_H_
#define GIAIDAU_TOURNAMENT_TOMTAT_H_

#include <cstddef>
#include <ostream>
#include <string_view>

#include "records/TepGiaiDau.h"
#include "tournament/XepHangTheoBang.h"

namespace tomtat {

// Writes the text of the checked file `tep` under the title `tenGiai` to `ra`, with `xepHang`, the
// file's standings under the competition's rules. Values from the file are written as they are.
// Throws std::bad_alloc.
void GhiTomTat(std::string_view tenGiai, const TepGiaiDau& tep, const XepHangTheoBang& xepHang,
               std::ostream& ra);

// What a file of the text starts with: the UTF-8 byte order mark, by which Windows' Notepad
// knows the diacritics.
inline constexpr std::string_view kDauTep = "\xEF\xBB\xBF";

// How many first bytes of a file LaTomTatDaViet needs: a long title's too.
inline constexpr std::size_t kSoByteNhanDien = 4096;

// Whether `dau`, the first bytes of a file (up to kSoByteNhanDien), are those of a file of the
// text this program wrote: kDauTep, a title line, then the line that says when it was updated.
bool LaTomTatDaViet(std::string_view dau);

}  // namespace tomtat

#endif  // GIAIDAU_TOURNAMENT_TOMTAT_H_
