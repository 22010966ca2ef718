// A competition's rules (LuatGiai) matched to the team list of its tournament file: each team's
// group and the points taken from it. Every team a group or a deduction names must be a listed
// team, named as the standings compare names (DanhBaDoi), and a team is in one group at most;
// a listed team in no group, when there are groups, is worth a warning.
#ifndef GIAIDAU_TOURNAMENT_LUATXEPHANG_H_
#define GIAIDAU_TOURNAMENT_LUATXEPHANG_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "records/LoiDoc.h"
#include "tournament/LuatGiai.h"
#include "tournament/XepHang.h"

class LuatXepHang {
 public:
  static constexpr std::size_t kKhongCoBang = SIZE_MAX;

  // Points taken from a team, and why: a view of the rules' text.
  struct TruDiem {
    std::int32_t diem;
    std::string_view lyDo;
  };

  // No rule: the default order, one table, no deduction, for `soDoi` teams.
  explicit LuatXepHang(std::size_t soDoi);

  // Matches `luat` against the teams named `tenDoi`, in list order, into *ra; or the first
  // problem, with its line of the settings file, leaving *ra as it was. `luat` must outlive *ra.
  // Throws std::bad_alloc.
  static std::optional<LoiDoc> Khop(const std::vector<std::string_view>& tenDoi,
                                    const LuatGiai& luat, LuatXepHang* ra);

  xephang::ThuTu ThuTu() const { return thuTu_; }
  // The groups' names, in the order of their lines; none without groups.
  const std::vector<std::string_view>& TenBang() const { return tenBang_; }
  // The group of listed team `doi` (its place in TenBang), or kKhongCoBang.
  std::size_t BangCua(std::size_t doi) const { return bangCua_[doi]; }
  // The deductions of listed team `doi`, in the order of their lines.
  const std::vector<TruDiem>& TruDiemCua(std::size_t doi) const { return truDiem_[doi]; }
  // The points taken from listed team `doi` in all.
  std::int64_t TongTruDiem(std::size_t doi) const;
  // With groups, the listed teams in none, in list order, but a name listed twice: its second
  // place is no team of its own.
  const std::vector<std::size_t>& DoiKhongCoBang() const { return khongCoBang_; }
  // A warning a line for each of DoiKhongCoBang, the teams named `tenDoi` as in Khop.
  void GhiCanhBao(const std::vector<std::string_view>& tenDoi, std::ostream& ra) const;

 private:
  xephang::ThuTu thuTu_ = xephang::ThuTu::kHieuSo;
  std::vector<std::string_view> tenBang_;
  std::vector<std::size_t> bangCua_;
  std::vector<std::vector<TruDiem>> truDiem_;
  std::vector<std::size_t> khongCoBang_;
};

#endif  // GIAIDAU_TOURNAMENT_LUATXEPHANG_H_
