// The date of a match as a tournament file writes it: day/month/year with two digits for the day
// and the month, and a year of two digits (05/03/24) or four (05/03/2024), whichever the file's
// last match has.
#ifndef GIAIDAU_TOURNAMENT_NGAYTHIDAU_H_
#define GIAIDAU_TOURNAMENT_NGAYTHIDAU_H_

#include <string>
#include <string_view>

#include "text/Ngay.h"

namespace ngaythidau {

enum class KieuNam { kHaiSo, kBonSo };

// The style of the date field `truong`: four digits when it ends, blanks aside, in a '/' and four
// digits; two otherwise (and for no date at all, as the sample's are).
KieuNam KieuCua(std::string_view truong);

// `ngay` written in the style `kieu`: "05/03/24" or "05/03/2024".
std::string Viet(const Ngay& ngay, KieuNam kieu);

// Reads a typed date, blanks around it forgiven: day, month and year parted by '/', '-' or '.',
// the day and the month of one or two digits, the year of two (20yy) or four. On success returns
// "" and fills `ngay`; else the reason, to be shown after the date: it is not written so, or it
// is not on the calendar.
std::string Doc(std::string_view chu, Ngay* ngay);

}  // namespace ngaythidau

#endif  // GIAIDAU_TOURNAMENT_NGAYTHIDAU_H_
