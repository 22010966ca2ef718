// Why a tournament file could not be opened, for standard error after the fixed line on standard
// output: what is at its path, in which folder it was looked for (in full, from the current
// folder), and, when nothing is there, the files of that folder with names near it
// (tentepgan), with a word on renaming one and on Windows hiding extensions.
#ifndef GIAIDAU_TOURNAMENT_CHANDOANMOTEP_H_
#define GIAIDAU_TOURNAMENT_CHANDOANMOTEP_H_

#include <cstddef>
#include <ostream>
#include <string>

#include "platform/HeThongTep.h"

namespace chandoanmotep {

// How many near names are shown at most.
inline constexpr std::size_t kSoToiDa = 5;

// Writes on `ra` why the file at `duongDan` could not be opened, looking through `heThong`.
// Never throws: should memory run out, it writes nothing.
void Ghi(HeThongTep& heThong, const std::string& duongDan, std::ostream& ra);

}  // namespace chandoanmotep

#endif  // GIAIDAU_TOURNAMENT_CHANDOANMOTEP_H_
