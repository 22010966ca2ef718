// Warnings about a tournament file that loads but will mislead: names that the searches and the
// points will not find as the user meant them (spaces, characters no one can see, letters that
// only look Latin, empty names), the same match twice, counts and numbers that are probably
// typos, text left unread after the last match, a file that is not UTF-8 (once for the file), and
// a points table that can only be zeros. They are advice, written to standard error; they never
// change what a load stores.
#ifndef GIAIDAU_TOURNAMENT_CANHBAO_H_
#define GIAIDAU_TOURNAMENT_CANHBAO_H_

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "records/TepGiaiDau.h"

namespace canhbao {

// One warning: its line, from 1 (0 for one that belongs to no line), and what it says after
// "dong N: ".
struct CanhBao {
  std::uint32_t dong;
  std::string noiDung;
};

// What a loaded file holds, and the warnings about it.
struct KetQua {
  std::size_t soDoiBong = 0;
  std::size_t soCauThu = 0;
  std::size_t soTranDau = 0;
  std::size_t soTranCauLacBo = 0;  // matches between two of the three clubs
  std::vector<CanhBao> canhBao;    // in line order; those of no line last

  bool KhongCanhBao() const { return canhBao.empty(); }
};

// How many warnings a load shows; the rest are counted.
inline constexpr std::size_t kSoCanhBaoToiDa = 10;

// Checks the file `tep` that loaded. Throws std::bad_alloc when memory runs out; the load stands.
KetQua TimCanhBao(const TepGiaiDau& tep);

// Writes the warnings of `ketQua`, one a line ("Canh bao: dong 12: ..."), at most `toiDa`,
// then one line with how many more there are and the command that lists them all.
void GhiCanhBao(const KetQua& ketQua, std::size_t toiDa, std::ostream& ra);

// One line: the file `tenTep` (as a message shows it: hienthi::GiaTri) was read, with how many
// teams, players and matches.
void GhiTomTat(const KetQua& ketQua, std::string_view tenTep, std::ostream& ra);

}  // namespace canhbao

#endif  // GIAIDAU_TOURNAMENT_CANHBAO_H_
