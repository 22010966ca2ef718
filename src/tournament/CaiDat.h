// The tournament's own settings: the optional file CaiDat.txt beside the tournament file, one
// "khoa: gia tri" a line (keys in lower-case Vietnamese without diacritics, compared after
// trimming and collapsing inner blanks, in any case), '#' at a line's start for a comment, blank
// lines skipped, UTF-8 with or without a BOM, LF or CR LF. The modes read it; the menu never does.
//
//   ten giai: <text>                       the tournament's name; once
//   du lieu ca nhan: an | hien             players' personal data on a page; once
//   xep hang: hieu so | hieu so roi doi dau | doi dau
//                                          the tie-break order; once
//   bang <Ten>: <doi>#<doi>#...            a group and its teams; once per group name
//   tru diem: <doi>#<so diem>#<ly do>      a point deduction; any number of lines
//
// Reading the text checks only its form; whether the teams of a group or a deduction are listed
// teams is for the code that has both files.
#ifndef GIAIDAU_TOURNAMENT_CAIDAT_H_
#define GIAIDAU_TOURNAMENT_CAIDAT_H_

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/HeThongTep.h"
#include "records/LoiDoc.h"
#include "tournament/LuatGiai.h"

struct CaiDat {
  // The settings file's name, in the tournament file's folder.
  static constexpr std::string_view kTenTep = "CaiDat.txt";
  // A settings file larger than this is refused: it holds a few lines.
  static constexpr std::size_t kKichThuocToiDa = std::size_t{1} << 20;

  // The longest tournament name, in characters: a title, not a paragraph, that the recognition of
  // a chat text this program wrote (tomtat::LaTomTatDaViet) reads whole.
  static constexpr std::size_t kTenGiaiToiDa = 200;

  enum class DuLieuCaNhan { kAn, kHien };

  std::optional<std::string> tenGiai;
  DuLieuCaNhan duLieuCaNhan = DuLieuCaNhan::kAn;
  // The competition's rules: `xep hang`, each `bang` in file order (its name as written, blanks
  // trimmed and collapsed, its teams in order, each trimmed) and each `tru diem`, with its line.
  LuatGiai luat;

  // Reads the text `noiDung` of a settings file into `*caiDat` (reset first): nothing, or the
  // first problem with its line, in which case `*caiDat` is partly filled and not to be used.
  // Pure. Throws std::bad_alloc.
  static std::optional<LoiDoc> Doc(std::string_view noiDung, CaiDat* caiDat);

  // What is wrong with `ten` as the tournament's name (the settings' or --title's), as a problem
  // that reads after "ten giai": "co ky tu dieu khien \x07"; nothing when it may be one. It must
  // be well-formed UTF-8 of at most kTenGiaiToiDa characters, with no control character (not even
  // a tab), no line or paragraph separator (U+2028, U+2029: a chat app breaks the line there) and
  // no character no one can see (vohinh::LaVoHinh). Throws std::bad_alloc.
  static std::optional<std::string> LoiTenGiai(std::string_view ten);

  // The path of the settings file of the tournament file at `duongDanGiai`: the same folder.
  static std::string DuongDan(std::string_view duongDanGiai);
  // Whether the last part of `duongDan` is kTenTep in any ASCII case, as Windows finds it.
  static bool LaTepCaiDat(std::string_view duongDan);

  // What came of looking for the settings file (below).
  struct KetQuaTai;
  // Loads the settings of the tournament file at `duongDanGiai` through `heThong`: no file is
  // the defaults. Throws std::bad_alloc.
  static KetQuaTai Tai(HeThongTep& heThong, std::string_view duongDanGiai);
  // For settings that cannot be used, writes on `ra` the line that says why and returns true;
  // else writes nothing and returns false.
  static bool GhiLoi(const KetQuaTai& ketQua, std::ostream& ra);
  // Writes on `ra` the line that refuses line `loi.dong` of the settings file at `duongDan`,
  // with why: as GhiLoi words a refused line, for what is found when the settings meet the
  // tournament file (a group's team not listed).
  static void GhiDongLoi(std::string_view duongDan, const LoiDoc& loi, std::ostream& ra);
};

// What came of looking for the settings file.
struct CaiDat::KetQuaTai {
  enum class TrangThai {
    kKhongCo,      // nothing at its path: the defaults
    kDaDoc,        // read and understood
    kKhongMoDuoc,  // something there that cannot be read
    kQuaLon,       // larger than kKichThuocToiDa
    kLoi,          // a line refused: see `loi`
  };
  std::string duongDan;
  TrangThai trangThai = TrangThai::kKhongCo;
  CaiDat caiDat;  // the defaults unless kDaDoc
  std::optional<LoiDoc> loi;
  std::string chanDoan;  // kKhongMoDuoc: what is there instead, as whole lines (chandoanmotep)

  bool DungDuoc() const {
    return trangThai == TrangThai::kKhongCo || trangThai == TrangThai::kDaDoc;
  }
};

#endif  // GIAIDAU_TOURNAMENT_CAIDAT_H_
