// A competition's own rules for its standings, as the settings file gives them: the tie-break
// order, the groups and the point deductions, each with the line it came from. The names are as
// written: whether they are listed teams is decided when the rules meet a tournament file
// (LuatXepHang).
#ifndef GIAIDAU_TOURNAMENT_LUATGIAI_H_
#define GIAIDAU_TOURNAMENT_LUATGIAI_H_

#include <cstdint>
#include <string>
#include <vector>

#include "tournament/XepHang.h"

struct LuatGiai {
  // A group: its name and its teams.
  struct Bang {
    std::string ten;
    std::vector<std::string> doi;
    std::int64_t dong;  // its line in the settings file, from 1
  };
  // Points taken from a team, and why.
  struct TruDiem {
    std::string doi;
    std::int32_t diem;  // more than 0
    std::string lyDo;
    std::int64_t dong;
  };

  xephang::ThuTu thuTu = xephang::ThuTu::kHieuSo;
  std::vector<Bang> bang;  // none: one table of every team
  std::vector<TruDiem> truDiem;
};

#endif  // GIAIDAU_TOURNAMENT_LUATGIAI_H_
