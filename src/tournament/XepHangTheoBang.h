// The standings under a competition's rules: without groups, the one table of every listed team;
// with groups, one table per group, each counting only the matches between two of its teams,
// and the matches between two listed teams of different groups (or of no group: knockout
// rounds) listed apart, counted in no table. Matches that count nowhere else (a team not in
// the list, a team against itself) are listed with why, as in the one table.
#ifndef GIAIDAU_TOURNAMENT_XEPHANGTHEOBANG_H_
#define GIAIDAU_TOURNAMENT_XEPHANGTHEOBANG_H_

#include <cstddef>
#include <ostream>
#include <string_view>
#include <vector>

#include "records/TepGiaiDau.h"
#include "tournament/BangXepHang.h"
#include "tournament/LuatXepHang.h"

class XepHangTheoBang {
 public:
  // A match between two groups: its place among the matches, and the group of each team
  // (LuatXepHang::kKhongCoBang for none).
  struct TranGiuaBang {
    std::size_t tran;
    std::size_t bang1;
    std::size_t bang2;
  };

  // The standings of the teams named `tenDoi`, in list order, after the matches `tranDau`, in
  // file order, under `luat` (matched to those names). Views: what they view, `luat` included,
  // must outlive the standings. Throws std::bad_alloc.
  XepHangTheoBang(const std::vector<std::string_view>& tenDoi,
                  std::vector<BangXepHang::Tran> tranDau, const LuatXepHang& luat);

  // The same for the checked file `tep`, which must outlive the standings.
  static XepHangTheoBang TuTep(const TepGiaiDau& tep, const LuatXepHang& luat);

  // One table per group, in the order of TenBang; one of every team without groups.
  const std::vector<BangXepHang>& CacBang() const { return bang_; }
  // The groups' names; none without groups.
  const std::vector<std::string_view>& TenBang() const { return luat_.TenBang(); }
  // Match `tran` of the file (a place that CacTranGiuaBang or CacTranKhongTinh gives).
  const BangXepHang::Tran& TranDau(std::size_t tran) const {
    return luat_.TenBang().empty() ? bang_[0].TranDau(tran) : tranDau_[tran];
  }
  // In file order.
  const std::vector<TranGiuaBang>& CacTranGiuaBang() const { return giuaBang_; }
  // Without groups, the one table's.
  const std::vector<BangXepHang::TranKhongTinh>& CacTranKhongTinh() const;

  // Without groups, the one table as BangXepHang::Ghi writes it. With groups, the title, then
  // each group's name and table, the matches between groups, and the matches not counted.
  void Ghi(std::ostream& ra) const;

 private:
  const LuatXepHang& luat_;
  std::vector<BangXepHang::Tran> tranDau_;
  std::vector<BangXepHang> bang_;
  std::vector<TranGiuaBang> giuaBang_;
  std::vector<BangXepHang::TranKhongTinh> khongTinh_;
};

#endif  // GIAIDAU_TOURNAMENT_XEPHANGTHEOBANG_H_
