// The league table of every team in the team list: what each played, won, drew and lost, its
// goals and points (diem::DiemTran, as the points table counts them, less any points deducted),
// ranked by points, then by the competition's tie-break order (xephang: by default goal
// difference, then goals for). Teams equal after every rule share a rank (1, 2, 2, 4) and keep
// the list's order.
//
// A match counts when both its teams are in the list, named as the searches compare names
// (cungdoi::TheoTen: the same text in another Unicode form is the same name), and are not one
// team. A name listed twice is one team, the first: its matches go there, the second plays none.
#ifndef GIAIDAU_TOURNAMENT_BANGXEPHANG_H_
#define GIAIDAU_TOURNAMENT_BANGXEPHANG_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "records/TepGiaiDau.h"
#include "table/KhoiBang.h"
#include "tournament/LuatXepHang.h"
#include "tournament/XepHang.h"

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
    std::int64_t diem;      // less the points deducted
    std::int64_t truDiem;   // the points deducted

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
  // order, ranked by `thuTu`, less the deductions `truDiem` of each team (by its place in the
  // list; none when empty). The names and reasons are views: what they view must outlive the
  // table.
  BangXepHang(std::vector<std::string_view> tenDoi, std::vector<Tran> tranDau,
              xephang::ThuTu thuTu = xephang::ThuTu::kHieuSo,
              std::vector<std::vector<LuatXepHang::TruDiem>> truDiem = {});

  // Why a match between the listed teams `doi1` and `doi2` (DanhBaDoi::kKhongCo for a name not
  // listed) does not count, or nothing when it does.
  static std::optional<LyDo> KhongTinhVi(std::size_t doi1, std::size_t doi2);
  // The matches of the checked file `tep`, which must outlive them.
  static std::vector<Tran> CacTranCua(const TepGiaiDau& tep);
  // The same for the checked file `tep`, which must outlive the table.
  static BangXepHang TuTep(const TepGiaiDau& tep);

  std::string_view TenDoi(std::size_t doi) const { return tenDoi_[doi]; }
  const Tran& TranDau(std::size_t tran) const { return tranDau_[tran]; }
  // Every listed team, ranked.
  const std::vector<Hang>& CacHang() const { return hang_; }
  // In file order.
  const std::vector<TranKhongTinh>& CacTranKhongTinh() const { return khongTinh_; }
  // The teams equal on points, by their places in CacHang, and what parted them.
  const std::vector<xephang::NhomBangDiem>& CacNhomBangDiem() const { return nhom_; }
  // The deductions of listed team `doi`.
  const std::vector<LuatXepHang::TruDiem>& TruDiemCua(std::size_t doi) const;
  // The order the table was ranked by.
  xephang::ThuTu ThuTu() const { return thuTu_; }
  // Whether the table is shown with the notes on its teams equal on points: when there are some
  // and the order is not the default, whose tables have always gone without them.
  bool CoGhiChuNhom() const { return thuTu_ != xephang::ThuTu::kHieuSo && !nhom_.empty(); }

  // The name of a tie-break rule ("hieu so doi dau").
  static std::string_view TenTieuChi(xephang::TieuChi tieuChi, KieuChu kieu);
  // The heading over the notes on teams equal on points ranked by `thuTu`, without line end.
  static std::string_view TieuDeGhiChu(xephang::ThuTu thuTu, KieuChu kieu);
  // The note on the teams equal on points `nhom`: their names, their points, the rules that
  // parted them and which of them are equal after every rule ("bang nhau sau moi chi so: boc
  // tham hoac theo dieu le"), without line end. Names as the file has them.
  std::string GhiChuNhom(const xephang::NhomBangDiem& nhom, KieuChu kieu) const;
  // The deductions of listed team `doi` and their reasons ("tru 3 diem: <ly do>", "; " between);
  // "" for none.
  std::string GhiChuTruDiem(std::size_t doi, KieuChu kieu) const;

  // The title and the ruled table (columns as wide as their widest value; with a last column of
  // the deductions and their reasons when there is one), then, when the order is not the
  // default, what parted each set of teams equal on points, then, when some match did not count,
  // a table of those with their lines and why. Texts without diacritics.
  void Ghi(std::ostream& ra) const;
  // The same without the title and the matches not counted.
  void ThemVao(KhoiBang& khoi) const;
  // The table of the matches `khongTinh` of `tranDau` that did not count, after a blank line and
  // its title; nothing when there is none.
  static void ThemTranKhongTinh(const std::vector<Tran>& tranDau,
                                const std::vector<TranKhongTinh>& khongTinh, KhoiBang& khoi);

 private:
  std::vector<std::string_view> tenDoi_;
  std::vector<Tran> tranDau_;
  std::vector<Hang> hang_;
  std::vector<TranKhongTinh> khongTinh_;
  xephang::ThuTu thuTu_;
  std::vector<std::vector<LuatXepHang::TruDiem>> truDiem_;
  std::vector<xephang::NhomBangDiem> nhom_;
};

#endif  // GIAIDAU_TOURNAMENT_BANGXEPHANG_H_
