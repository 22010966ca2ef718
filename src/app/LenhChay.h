// What a command line asks for, read once before any work: the mode, its file and its options,
// or the first argument that is not understood. Reading writes nothing; `main` runs the mode.
//
// A new mode is a value of CheDo, a row in the table of modes and a line of kCachDung (in
// LenhChay.cc); a new option of some modes is a field here and a row in a table of options: of
// those with a value, or of flags.
#ifndef GIAIDAU_APP_LENHCHAY_H_
#define GIAIDAU_APP_LENHCHAY_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tournament/XepHang.h"

// The usage, written for --help and after an argument that is not understood.
extern const std::string_view kCachDung;

// What a command line asks for.
enum class CheDo {
  kPhienBan,
  kHuongDan,
  kKiemTra,
  kXepHang,
  kHtml,
  kTomTat,
  kNgayMoiNhat,
  kNhapKetQua,
  kDemLai,
};

struct LenhChay {
  // Reads `thamSo` (at least one): the mode first, then its options and at most one file in any
  // order. An argument that starts with "-" is an option until "--", after which each is a file
  // name; "-" alone is a file name, and an empty one names no file. The first argument that does
  // not fit ends the reading, in `thamSoSai`.
  static LenhChay Doc(const std::vector<std::string>& thamSo);

  CheDo cheDo = CheDo::kHuongDan;
  std::string tep = "GiaiDau.txt";       // the tournament file of a mode that reads one
  std::optional<std::string> ra;         // -o of --html and --summary: the file; none: stdout
  std::optional<std::string> tieuDe;     // --title of --html and --summary: the name shown
  bool dayDu = false;                    // --full of --html: every field of each player
  std::optional<std::string> thuTu;      // --tiebreak ORDER of the standings' modes, as given
  bool chiXem = false;                   // -n (--dry-run) of --recount: show, write nothing
  std::optional<std::string> thamSoSai;  // the argument not understood; nothing else is to run
  std::string lyDoSai;                   // what is wrong with `thamSoSai`, when it can be said

  // The tie-break order --tiebreak names (gd, gd-h2h, h2h); nothing when it is not given.
  std::optional<xephang::ThuTu> ThuTuXepHang() const;
};

#endif  // GIAIDAU_APP_LENHCHAY_H_
