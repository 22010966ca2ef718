// The loaded tournament as one self-contained HTML page to print or to share: the standings, the
// points of the three clubs as choice 5 counts them, the matches, the share of players over
// 70 kg as choice 3 computes it, and every team with its squad. Headings in Vietnamese with
// diacritics; no script and nothing fetched from elsewhere; it prints on A4 with each table's
// header row repeated, and on a phone a wide table scrolls inside its box.
#ifndef GIAIDAU_TOURNAMENT_TRANGHTML_H_
#define GIAIDAU_TOURNAMENT_TRANGHTML_H_

#include <ostream>

#include "records/TepGiaiDau.h"

namespace trang {

// Writes the page of the checked file `tep` to `ra`. The same text gives the same bytes. Every
// value from the file goes through html::ThemVanBan. Throws std::bad_alloc when memory runs out.
void GhiTrangHtml(const TepGiaiDau& tep, std::ostream& ra);

}  // namespace trang

#endif  // GIAIDAU_TOURNAMENT_TRANGHTML_H_
