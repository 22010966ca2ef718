// The league table of every team in the team list: what each played, won, drew and lost, its
// goals and points (diem::DiemTran, as the points table counts them), ranked by points, then goal
// difference, then goals for. Teams equal on all three share a rank (1, 2, 2, 4) and keep the
// list's order.
//
// A match counts when both its teams are in the list, named as the searches compare names
// (cungdoi::TheoTen: the same text in another Unicode form is the same name), and are not one
// team. A name listed twice is one team, the first: its matches go there, the second plays none.
#ifndef GIAIDAU_TOURNAMENT_BANGXEPHANG_H_
#define GIAIDAU_TOURNAMENT_BANGXEPHANG_H_

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

#include "records/TepGiaiDau.h"

class BangXepHang {
 public:
  // One match as the file gives it.
  struct Tran {
    std::string_view doi1;
    std::string_view doi2;
    std::int32_t ban1;
    std::int32_t ban2;
    std::uint32_t dong;  // its line in the file, from 1
  };

  // One team's line of the table.
  struct Hang {
    std::size_t doi;      // its place in the team list, from 0
    std::int32_t hang;    // from 1; equal teams share one
    std::int32_t soTran;  // matches that counted
    std::int32_t thang;
    std::int32_t hoa;
    std::int32_t thua;
    std::int64_t banThang;  // goals for: a sum of 32-bit counts
    std::int64_t banThua;   // goals against
    std::int32_t diem;

    std::int64_t HieuSo() const { return banThang - banThua; }
  };

  enum class LyDo {
    kDoi1KhongCo,    // team 1 is not in the list
    kDoi2KhongCo,    // team 2 is not in the list
    kHaiDoiKhongCo,  // neither is
    kCungMotDoi,     // both names are one listed team
  };
  // How a text is spelt: for the console, or with diacritics for the page.
  enum class KieuChu { kKhongDau, kCoDau };
  // Why a match did not count, as the table and the page say it.
  static std::string_view MoTa(LyDo lyDo, KieuChu kieu);

  // A match that did not count, and why.
  struct TranKhongTinh {
    std::size_t tran;  // its place among the matches, from 0
    LyDo lyDo;
  };

  // The table of the teams named `tenDoi`, in list order, after the matches `tranDau`, in file
  // order. The names are views: what they view must outlive the table.
  BangXepHang(std::vector<std::string_view> tenDoi, std::vector<Tran> tranDau);

  // The same for the checked file `tep`, which must outlive the table.
  static BangXepHang TuTep(const TepGiaiDau& tep);

  std::string_view TenDoi(std::size_t doi) const { return tenDoi_[doi]; }
  const Tran& TranDau(std::size_t tran) const { return tranDau_[tran]; }
  // Every listed team, ranked.
  const std::vector<Hang>& CacHang() const { return hang_; }
  // In file order.
  const std::vector<TranKhongTinh>& CacTranKhongTinh() const { return khongTinh_; }

  // The title and the ruled table (columns as wide as their widest value), then, when some
  // match did not count, a table of those with their lines and why. Texts without diacritics.
  void Ghi(std::ostream& ra) const;

 private:
  std::vector<std::string_view> tenDoi_;
  std::vector<Tran> tranDau_;
  std::vector<Hang> hang_;
  std::vector<TranKhongTinh> khongTinh_;
};

#endif  // GIAIDAU_TOURNAMENT_BANGXEPHANG_H_
