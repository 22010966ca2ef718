// The loaded tournament as one self-contained HTML page to print or to share: under the
// tournament's name, the latest match day (NhomTheoNgay) and the counts; the standings, the
// points of the three clubs as choice 5 counts them when one of them is listed, the results a day
// at a time, the latest first, the share of players over 70 kg as choice 3 computes it, and every
// team with its squad: each player's name and position, or every field when asked. Headings in
// Vietnamese with diacritics; no script and nothing fetched from elsewhere. It prints on A4 with
// each table's header row repeated; on a phone the standings keep rank, team, played, goal
// difference, points and any deduction in its width, a result is a line that wraps, and a wide
// table scrolls inside its box.
#ifndef GIAIDAU_TOURNAMENT_TRANGHTML_H_
#define GIAIDAU_TOURNAMENT_TRANGHTML_H_

#include <cstddef>
#include <ostream>
#include <string_view>

#include "records/TepGiaiDau.h"
#include "tournament/XepHangTheoBang.h"

namespace trang {

// What a page shows beyond the file: its name, and whether each player's every field (the
// identity number, nationality, birth date, height and weight) is shown or only the name and
// position.
struct TuyChon {
  std::string_view tenGiai;
  bool dayDu = false;
};

// Writes the page of the checked file `tep`, as `tuyChon` says, to `ra`, with `xepHang`, the
// file's standings under the competition's rules: the order in words, one table per group with
// the matches between groups apart, deductions beside the teams, what parted teams equal on
// points. The same file, rules and options give the same bytes. Every value from the file, the
// rules or the options goes through html::ThemVanBan. Throws std::bad_alloc when memory runs out.
void GhiTrangHtml(const TepGiaiDau& tep, const XepHangTheoBang& xepHang, const TuyChon& tuyChon,
                  std::ostream& ra);

// How many first bytes of a file LaTrangDaViet needs.
inline constexpr std::size_t kSoByteNhanDien = 256;

// Whether `dau`, the first bytes of a file (up to kSoByteNhanDien), are those of a page this
// program wrote: its opening, which names the program, or that of an earlier version up to its
// title.
bool LaTrangDaViet(std::string_view dau);

}  // namespace trang

#endif  // GIAIDAU_TOURNAMENT_TRANGHTML_H_
