// Setting every count line of a tournament file (teams, the players of each team, matches) to
// the number of records that follow it, for a file that may not load: the lines are read here,
// their kinds told apart by their '#' alone (a team line has 2, a player line 6, a match line 5,
// or 4 when its last field holds a score such as "2-1"; a count line none, and a number first). A
// count line that is missing is added where its place is plain: a team count before the first team,
// a squad count after its team line, a match count before the first match or, with none, after the
// last team's players. The matches end at the first line after them that is not one; what follows
// is kept as it is, as the load keeps it. Every byte but the count's digits (and the lines added)
// stays: text after a count, blank lines, a byte order mark, CR LF or LF line ends (a line added
// takes the file's).
//
// Pure: text in, text and the list of changes out.
#ifndef GIAIDAU_TOURNAMENT_DEMLAI_H_
#define GIAIDAU_TOURNAMENT_DEMLAI_H_

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/HeThongTep.h"
#include "records/LoiDoc.h"

class DemLai {
 public:
  enum class TrangThai {
    kDaDung,   // nothing to change: every count line is right (the file may still be refused
               // for something else, as `loi` says), or the file loads as it is and a recount
               // would do more than count matches after those the load read
    kSua,      // `thayDoi` says what changes, and `noiDungMoi` loads
    kKhongRo,  // a line whose kind or place cannot be told, named by `loi`: nothing changes
    kVanLoi,   // counted, but the text counted is still refused, as `loi` says: nothing changes
  };

  struct KetQua {
    TrangThai trangThai = TrangThai::kDaDung;
    // Each change in line order, as shown: "dong 3: so cau thu cua doi 10A1: 12 -> 13".
    std::vector<std::string> thayDoi;
    // The text with the changes; empty unless kSua.
    std::string noiDungMoi;
    // See TrangThai.
    std::optional<LoiDoc> loi;
  };

  // Counts the records of the text `noiDung` of a tournament file. Throws std::bad_alloc.
  static KetQua Tinh(std::string_view noiDung);

  // The line end a line added to `noiDung` takes: the first line's, CR LF or LF; LF when no line
  // ends.
  static std::string_view XuongDong(std::string_view noiDung);

  // Where the number of the count line `dong` is, as an offset into it and a length: its sign and
  // digits, after the blanks that open it. A line that does not start so gives length 0.
  static std::pair<std::size_t, std::size_t> ViTriSo(std::string_view dong);

  // Whether Tinh would make the refused text `noiDung` load. Throws std::bad_alloc.
  static bool SuaDuoc(std::string_view noiDung) {
    return Tinh(noiDung).trangThai == TrangThai::kSua;
  }

  // When the recount would make the refused text `noiDung` of the file `tenTep` (as a message
  // shows it) load, writes one line on `ra` that says so. Writes nothing when memory runs out.
  static void GhiGoiY(std::string_view noiDung, std::string_view tenTep, std::ostream& ra);
  // The same for the refused file at `duongDan`, read again through `heThong`: a refusal keeps no
  // text, and is rare enough for a second read.
  static void GhiGoiYChoTep(HeThongTep& heThong, const std::string& duongDan,
                            std::string_view tenTep, std::ostream& ra);
};

#endif  // GIAIDAU_TOURNAMENT_DEMLAI_H_
