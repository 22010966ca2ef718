// The loaded tournament as one self-contained HTML page to print or to share: the standings, the
// points of the three clubs as choice 5 counts them, the matches, the share of players over
// 70 kg as choice 3 computes it, and every team with its squad. Headings in Vietnamese with
// diacritics; no script and nothing fetched from elsewhere; it prints on A4 with each table's
// header row repeated, and on a phone a wide table scrolls inside its box.
#ifndef GIAIDAU_TOURNAMENT_TRANGHTML_H_
#define GIAIDAU_TOURNAMENT_TRANGHTML_H_

#include <cstddef>
#include <ostream>

#include "records/TepGiaiDau.h"
#include "tournament/LuatXepHang.h"

namespace trang {

// Writes the page of the checked file `tep` to `ra`, its standings under the competition's rules
// `luat` (matched to the file's teams): the order, one table per group with the matches between
// groups apart, deductions beside the teams. The same text gives the same bytes. Every value from
// the file goes through html::ThemVanBan. Throws std::bad_alloc when memory runs out.
void GhiTrangHtml(const TepGiaiDau& tep, const LuatXepHang& luat, std::ostream& ra);
// The same under no rule of the competition's own: the default order, one table.
void GhiTrangHtml(const TepGiaiDau& tep, std::ostream& ra);

// How many first bytes of a file LaTrangDaViet needs.
inline constexpr std::size_t kSoByteNhanDien = 256;

// Whether `dau`, the first bytes of a file (up to kSoByteNhanDien), are those of a page this
// program wrote: its opening up to its title.
bool LaTrangDaViet(std::string_view dau);

}  // namespace trang

#endif  // GIAIDAU_TOURNAMENT_TRANGHTML_H_
