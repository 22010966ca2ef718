// When two names are one team: one rule for each purpose, and every place of that purpose asks
// it.
#ifndef GIAIDAU_TOURNAMENT_CUNGDOI_H_
#define GIAIDAU_TOURNAMENT_CUNGDOI_H_

#include <string_view>

#include "text/SoSanhTen.h"

namespace cungdoi {

// For the points of the three clubs (choice 5, and the page's copy of it): the same bytes, as
// the tournament's rules say; a name in another Unicode form is another team.
inline bool TheoDiem(std::string_view a, std::string_view b) { return a == b; }

// For the standings and the searches: the same text in any Unicode form (sosanh::CungTen). One
// name against many is compared by sosanh::TenTimKiem, which gives the same answer.
inline bool TheoTen(std::string_view a, std::string_view b) { return sosanh::CungTen(a, b); }

}  // namespace cungdoi

#endif  // GIAIDAU_TOURNAMENT_CUNGDOI_H_
