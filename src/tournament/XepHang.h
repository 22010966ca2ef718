// The order of a league table: teams first by points, then, among teams equal on points, by the
// tie-break order a competition chooses. Pure: it is given each team's figures and the matches
// that counted, and knows neither names nor what a result is worth (each match carries the
// points it gave). Teams equal after every rule share a rank (1, 2, 2, 4) and keep the order
// they were given in.
#ifndef GIAIDAU_TOURNAMENT_XEPHANG_H_
#define GIAIDAU_TOURNAMENT_XEPHANG_H_

#include <cstddef>
#include <cstdint>
#include <vector>

namespace xephang {

// Which rules part teams equal on points, and in which order.
enum class ThuTu {
  // Goal difference, then goals for.
  kHieuSo,
  // Goal difference, then goals for; then, among teams still equal, points, goal difference and
  // goals for in the matches between them.
  kHieuSoRoiDoiDau,
  // Points, goal difference and goals for in the matches between them, applied again to any
  // smaller set still equal; then, for a set these leave equal, goal difference and goals for.
  kDoiDau,
};

// One rule that parted two teams equal on points.
enum class TieuChi {
  kHieuSo,          // goal difference, over all matches
  kBanThang,        // goals for, over all matches
  kDiemDoiDau,      // points in the matches between the teams concerned
  kHieuSoDoiDau,    // goal difference in those matches
  kBanThangDoiDau,  // goals for in those matches
};

// One team's figures over every match that counted, points net of any deduction.
struct ChiSo {
  std::int64_t diem;
  std::int64_t banThang;
  std::int64_t banThua;
};

// A match that counted: its teams by their place in the figures, their goals and the points
// each earned.
struct TranTinh {
  std::size_t doi1;
  std::size_t doi2;
  std::int32_t ban1;
  std::int32_t ban2;
  std::int32_t diem1;
  std::int32_t diem2;
};

// Two teams or more equal on points, next to each other in the order.
struct NhomBangDiem {
  std::size_t dau;    // the place in the order of the first of them, from 0
  std::size_t soDoi;  // how many
  // Each rule that parted two of them, once, in the order the tie-break order applies them.
  std::vector<TieuChi> tach;
  // Whether some of them are still equal after every rule, and share a rank.
  bool conBangNhau = false;
};

struct KetQua {
  std::vector<std::size_t> thuTu;  // the teams, by their place in the figures, best first
  std::vector<std::int32_t> hang;  // the rank of each of thuTu, from 1
  std::vector<NhomBangDiem> nhom;  // in the order of the table
};

// The order of the teams `doi` after the matches `tran` (each between two teams of `doi`) by
// the rules of `thuTu`. Linear in the matches but for sorting; throws std::bad_alloc.
KetQua Xep(const std::vector<ChiSo>& doi, const std::vector<TranTinh>& tran, ThuTu thuTu);

}  // namespace xephang

#endif  // GIAIDAU_TOURNAMENT_XEPHANG_H_
