// Adding one match to a checked tournament file, as an edit of its text: the match line goes
// after the last match line and the match count is raised by one; every other byte stays (a byte
// order mark, the line ends, names in whichever Unicode form they were typed, text after the last
// match). Pure: text in, text out.
#ifndef GIAIDAU_TOURNAMENT_THEMTRANDAU_H_
#define GIAIDAU_TOURNAMENT_THEMTRANDAU_H_

#include <cstdint>
#include <string>

#include "records/TepGiaiDau.h"

struct TranMoi {
  std::string ngay;
  std::string san;
  std::string doi1;
  std::string doi2;
  std::int32_t ban1 = 0;
  std::int32_t ban2 = 0;

  // The match line, without a line end: "05/03/24#San A#10A1#10A2#2#1".
  std::string Dong() const;
};

// The text of the checked file `tep` with `tran` added. The new line ends as the file's lines do
// (CR LF or LF, the first line's; LF in a file of one line); a last line without a line end gets
// one first.
std::string ThemTranDau(const TepGiaiDau& tep, const TranMoi& tran);

#endif  // GIAIDAU_TOURNAMENT_THEMTRANDAU_H_
