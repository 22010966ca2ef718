// Loading a tournament file: reads it whole through the file access and checks it, giving either
// the checked file as a value (TepGiaiDau) or why it was refused. What every mode starts from;
// the menu applies the value to its records.
#ifndef GIAIDAU_TOURNAMENT_NAPTEPGIAIDAU_H_
#define GIAIDAU_TOURNAMENT_NAPTEPGIAIDAU_H_

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/HeThongTep.h"
#include "records/DoiBong.h"
#include "records/KeHoachNap.h"
#include "records/LoiDoc.h"
#include "records/TepGiaiDau.h"

class NapTepGiaiDau {
 public:
  // What a tournament holds at most: 100 teams of DoiBong::kSoCauThuToiDa players, 100 matches.
  // The menu's choice 1 and --check keep to it.
  static constexpr SucChua kSucChua{100, DoiBong::kSoCauThuToiDa, 100};
  // What the report modes read at most: a long season of 1,000 teams and 10,000 matches.
  static constexpr SucChua kSucChuaBaoCao{1000, DoiBong::kSoCauThuToiDa, 10000};

  // What a load came to: the value, or one reason for its refusal.
  struct KetQua {
    std::optional<TepGiaiDau> tep;  // loaded
    bool moDuoc = true;             // false: the file could not be opened
    std::optional<LoiDoc> loi;      // too large, or the text's first problem
    bool hetBoNho = false;          // memory ran out reading or checking it

    bool DaNap() const { return tep.has_value(); }
  };

  // Reads and checks the file at `duongDan` against `sucChua`. Never throws: running out of
  // memory is a refusal.
  static KetQua Nap(HeThongTep& heThongTep, const std::string& duongDan,
                    const SucChua& sucChua = kSucChua);

  // For a file loaded within kSucChuaBaoCao, the first problem choice 1 would refuse it for, past
  // kSucChua; nothing when it fits. Throws std::bad_alloc.
  static std::optional<LoiDoc> QuaSucChuaMenu(const TepGiaiDau& tep);

  // For a refused load, writes the line that says so, naming the file `tenTep` (as a message
  // shows it: hienthi::GiaTri of a name from outside), with `duoi` before the line end of a
  // refusal of the text, and returns true; else writes nothing and returns false. Allocates
  // nothing of its own for a load that ran out of memory.
  static bool GhiTuChoi(const KetQua& ketQua, std::string_view tenTep, std::ostream& ra,
                        std::string_view duoi = {});
};

#endif  // GIAIDAU_TOURNAMENT_NAPTEPGIAIDAU_H_
