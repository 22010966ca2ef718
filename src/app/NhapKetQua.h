// giaidau --add-match: one match added to a tournament file by a conversation on the console,
// so that nobody types a match line or raises the match count by hand.
//
// The questions, in order: team 1, team 2 (each by its number in the list shown, or by name; a
// name that is not exactly a listed one is offered the nearest listed name to confirm; the two
// must differ), the date (Enter: today, in the style of the file's last match), the stadium
// (Enter: the last match's), the goals of team 1, then of team 2 (whole numbers from 0). Then the
// line to add, the two teams' standings before and after (ranked as the report modes rank them,
// under the rules of the settings file CaiDat.txt beside the file: in its group's table, with
// its deductions; under the default rules, after saying why, when the settings cannot be used),
// any match of the same date and teams already in the file, and the confirmation (c/k). An answer
// that is not valid is asked again with the reason.
#ifndef GIAIDAU_APP_NHAPKETQUA_H_
#define GIAIDAU_APP_NHAPKETQUA_H_

#include <istream>
#include <ostream>
#include <string>

#include "platform/HeThongTep.h"
#include "text/Ngay.h"

// Runs the conversation on `vao` and `ra` for the file at `duongDan`, `homNay` being today, and
// writes the file back once confirmed (LuuTepGiai). A file that is refused, full or without two
// teams gets its reason on `loi` and nothing else: full is choice 1's 100 matches for a file
// choice 1 reads, the report modes' 10,000 for a long season already past choice 1's capacity. 0
// once written; 1 when refused, declined, at the end of the input before the confirmation, or when
// the write failed, with nothing written.
int NhapKetQua(HeThongTep& heThong, const std::string& duongDan, const Ngay& homNay,
               std::istream& vao, std::ostream& ra, std::ostream& loi);

#endif  // GIAIDAU_APP_NHAPKETQUA_H_
