// The standings' part of the page (TrangHtml): how they rank, in words, then one table per group
// (or one of every team) with the deductions beside the teams and the notes on teams equal on
// points, the matches between groups, and the matches that did not count. On a narrow screen a
// table keeps rank, team, played, goal difference, points and any deduction.
#ifndef GIAIDAU_TOURNAMENT_TRANGXEPHANG_H_
#define GIAIDAU_TOURNAMENT_TRANGXEPHANG_H_

#include "tournament/TrangViet.h"
#include "tournament/XepHangTheoBang.h"

namespace trang {

// Writes the standings `xepHang` into `t`. Throws std::bad_alloc.
void GhiXepHang(const XepHangTheoBang& xepHang, Trang& t);

}  // namespace trang

#endif  // GIAIDAU_TOURNAMENT_TRANGXEPHANG_H_
