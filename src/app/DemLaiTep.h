// giaidau --recount: sets the count lines of a tournament file to the records that follow them
// (DemLai), once the user has seen each change and said yes.
#ifndef GIAIDAU_APP_DEMLAITEP_H_
#define GIAIDAU_APP_DEMLAITEP_H_

#include <istream>
#include <ostream>
#include <string>

#include "platform/HeThongTep.h"

// Reads the file at `duongDan` through `heThong`, shows on `ra` each change the recount makes
// and asks on `vao` to confirm (c/k), then writes the file back (LuuTepGiai). Says instead that
// the counts are right, or names the line the recount cannot place, or the load's refusal of the
// file as recounted; then writes nothing. Why a write failed, or the file could not be opened,
// goes to `loi`. 0 when the file's counts are right at the end, written or already; 1 otherwise
// (nothing to write but the file is refused, declined, end of input, a failed write).
//
// With `chiXem` it shows the changes and asks nothing, writing nothing: 0 when there are changes
// after which the file loads, 1 otherwise, so that a launcher knows whether to offer them.
int DemLaiTep(HeThongTep& heThong, const std::string& duongDan, std::istream& vao, std::ostream& ra,
              std::ostream& loi, bool chiXem = false);

#endif  // GIAIDAU_APP_DEMLAITEP_H_
