// The modes that read a tournament file and report on it, its settings file (CaiDat) beside it:
// --check, --standings, --html, --summary and --latest-date. Each writes its result on standard
// output and why it could not on standard error, and gives its exit status; none writes the
// tournament file.
#ifndef GIAIDAU_APP_CHEDOBAOCAO_H_
#define GIAIDAU_APP_CHEDOBAOCAO_H_

#include <string>

#include "app/LenhChay.h"

// --check: loads the file at `duongDan` as the report modes do and prints what came of it,
// whether choice 1 takes it too, and every warning, then what came of the settings file, its
// groups' and deductions' teams checked against the file's; why it could not be opened goes to
// standard error, as after choice 1. 0 with no warning, 1 with warnings, past choice 1's
// capacity, when either file is refused, or when the text could not be written.
int KiemTraTep(const std::string& duongDan);

// --standings, --html and --summary of `lenh`: the settings and the file are loaded, the
// settings' rules (the order of --tiebreak in place of theirs) matched to the file's teams and
// the standings ranked by them; then the league table, the page (on standard output or in place
// of the file of -o, replaced as output.TXT is) or the chat text. A listed team in no group is
// warned of. 0 once written; 1 when the settings, the file or the rules are refused (a group's
// or a deduction's team not listed, a team in two groups: the settings' line and why) or the
// result could not be written, which leaves the file of -o as it was.
int InXepHang(const LenhChay& lenh);
int XuatTrangHtml(const LenhChay& lenh);
int InTomTat(const LenhChay& lenh);

// --latest-date: the latest day a match of the file at `duongDan` was played (NhomTheoNgay) as
// YYYY-MM-DD on standard output, for a script to name what it writes by; nothing when no
// match's date is a day. 0 once written; 1 when the settings or the file are refused.
int InNgayMoiNhat(const std::string& duongDan);

#endif  // GIAIDAU_APP_CHEDOBAOCAO_H_
