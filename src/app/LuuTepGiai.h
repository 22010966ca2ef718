// Writing a changed tournament file back, for the modes that edit it: GhiLaiTepDuLieu, then one
// line that says what came of it.
#ifndef GIAIDAU_APP_LUUTEPGIAI_H_
#define GIAIDAU_APP_LUUTEPGIAI_H_

#include <ostream>
#include <string>
#include <string_view>

#include "platform/HeThongTep.h"

// Replaces the tournament file at `duongDan`, read as `daDoc`, with `noiDungMoi`, keeping
// `daDoc` as its previous version. On success, says so on `ra` with where the previous version
// is, and returns true; else says on `loi` why nothing was written, once `ra` is flushed, and
// returns false. While another program writes in the folder, `loi` says that it waits.
// Throws std::bad_alloc, having written nothing.
bool LuuTepGiai(HeThongTep& heThong, const std::string& duongDan, std::string_view daDoc,
                std::string_view noiDungMoi, std::ostream& ra, std::ostream& loi);

#endif  // GIAIDAU_APP_LUUTEPGIAI_H_
