// The tie-break orders: which rules part teams equal on points, in which order, head-to-head
// applied again to a smaller set it leaves equal, and teams no rule parts sharing a rank.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tournament/XepHang.h"

namespace {

using xephang::ThuTu;
using xephang::TieuChi;

struct Tran {
  char doi1;
  char doi2;
  std::int32_t ban1;
  std::int32_t ban2;
};

// Teams named by one letter, less the points `truDiem` deducted from each; a win is worth 3
// and a draw 1 here.
xephang::KetQua XepTheo(std::string_view doi, const std::vector<Tran>& tranDau, ThuTu thuTu,
                        const std::vector<std::int64_t>& truDiem = {}) {
  std::vector<xephang::ChiSo> chiSo(doi.size(), xephang::ChiSo{0, 0, 0});
  for (std::size_t i = 0; i < truDiem.size(); ++i) chiSo[i].diem -= truDiem[i];
  std::vector<xephang::TranTinh> tran;
  for (const Tran& t : tranDau) {
    const std::size_t d1 = doi.find(t.doi1);
    const std::size_t d2 = doi.find(t.doi2);
    const std::int32_t diem1 = t.ban1 > t.ban2 ? 3 : t.ban1 == t.ban2 ? 1 : 0;
    const std::int32_t diem2 = t.ban2 > t.ban1 ? 3 : t.ban1 == t.ban2 ? 1 : 0;
    chiSo[d1] = {chiSo[d1].diem + diem1, chiSo[d1].banThang + t.ban1, chiSo[d1].banThua + t.ban2};
    chiSo[d2] = {chiSo[d2].diem + diem2, chiSo[d2].banThang + t.ban2, chiSo[d2].banThua + t.ban1};
    tran.push_back({d1, d2, t.ban1, t.ban2, diem1, diem2});
  }
  return xephang::Xep(chiSo, tran, thuTu);
}

std::string_view Ten(TieuChi tieuChi) {
  switch (tieuChi) {
    case TieuChi::kHieuSo:
      return "hs";
    case TieuChi::kBanThang:
      return "bt";
    case TieuChi::kDiemDoiDau:
      return "d-dd";
    case TieuChi::kHieuSoDoiDau:
      return "hs-dd";
    case TieuChi::kBanThangDoiDau:
      return "bt-dd";
  }
  return "?";
}

// "rank team" a line, then each set equal on points: its teams, the rules that parted them and
// whether some stay equal.
std::string TomTat(std::string_view doi, const xephang::KetQua& kq) {
  std::string ra;
  for (std::size_t i = 0; i < kq.thuTu.size(); ++i) {
    ra += std::to_string(kq.hang[i]) + " " + doi[kq.thuTu[i]] + "\n";
  }
  for (const xephang::NhomBangDiem& nhom : kq.nhom) {
    ra += "nhom";
    for (std::size_t i = nhom.dau; i < nhom.dau + nhom.soDoi; ++i)
      ra += std::string(" ") + doi[kq.thuTu[i]];
    ra += ":";
    for (TieuChi t : nhom.tach) ra += std::string(" ") + std::string(Ten(t));
    if (nhom.conBangNhau) ra += " (bang nhau)";
    ra += "\n";
  }
  return ra;
}

// Worked out by hand, each with its points, goal difference and goals for in the comment.
TEST(XepHang, EachOrderOnTiesWorkedByHand) {
  // A 4 pts +3 (5-2), B 4 pts +1 (1-0), D 2 pts 0, C 0 pts -4; B beat A.
  const std::vector<Tran> kHaiDoi = {
      {'B', 'A', 1, 0}, {'A', 'C', 4, 0}, {'A', 'D', 1, 1}, {'B', 'D', 0, 0}};
  // A, B, D 3 pts; D +1, A and B 0 with 1 goal each; A beat B; C 0 pts.
  const std::vector<Tran> kBangTatCa = {{'A', 'B', 1, 0}, {'B', 'C', 1, 0}, {'D', 'A', 1, 0}};
  // A, B, C 6 pts: C +4 (7-3), A +3 (5-2), B 0 (3-3). Between the three, all 3 pts: A +2, B and
  // C -1 with 2 goals each; B beat C. D 0 pts.
  const std::vector<Tran> kMotVaCap = {{'A', 'B', 3, 0}, {'C', 'A', 2, 1}, {'B', 'C', 2, 0},
                                       {'A', 'D', 1, 0}, {'B', 'D', 1, 0}, {'C', 'D', 5, 0}};
  // A, B, C 6 pts, each won one of their matches 1-0: A +3 (4-1), C +2 (4-2), B +2 (3-1).
  const std::vector<Tran> kVongTron = {{'A', 'B', 1, 0}, {'B', 'C', 1, 0}, {'C', 'A', 1, 0},
                                       {'A', 'D', 3, 0}, {'B', 'D', 2, 0}, {'C', 'D', 3, 1}};
  // A, B, C 6 pts, +1, 2 goals each, and 1 pt, 0 goal difference, 1 goal between them.
  const std::vector<Tran> kKhongTach = {{'A', 'B', 1, 0}, {'B', 'C', 1, 0}, {'C', 'A', 1, 0},
                                        {'A', 'D', 1, 0}, {'B', 'D', 1, 0}, {'C', 'D', 1, 0}};
  // A +2, B +1, 3 pts each; they never met.
  const std::vector<Tran> kChuaGap = {{'A', 'C', 2, 0}, {'B', 'C', 1, 0}};
  struct {
    const char* tenCase;
    const char* doi;
    const std::vector<Tran>& tran;
    ThuTu thuTu;
    const char* ketQua;
  } cases[] = {
      {"two equal, goal difference", "ABCD", kHaiDoi, ThuTu::kHieuSo,
       "1 A\n2 B\n3 D\n4 C\n"
       "nhom A B: hs\n"},
      {"two equal, goal difference before their match", "ABCD", kHaiDoi, ThuTu::kHieuSoRoiDoiDau,
       "1 A\n2 B\n3 D\n4 C\n"
       "nhom A B: hs\n"},
      {"two equal, their match first", "ABCD", kHaiDoi, ThuTu::kDoiDau,
       "1 B\n2 A\n3 D\n4 C\n"
       "nhom B A: d-dd\n"},
      {"equal on every overall figure share a rank in the list's order", "BACD", kBangTatCa,
       ThuTu::kHieuSo,
       "1 D\n2 B\n2 A\n4 C\n"
       "nhom D B A: hs (bang nhau)\n"},
      {"equal on every overall figure, then their match", "BACD", kBangTatCa,
       ThuTu::kHieuSoRoiDoiDau,
       "1 D\n2 A\n3 B\n4 C\n"
       "nhom D A B: hs d-dd\n"},
      {"three equal: points between them, then difference between them", "BACD", kBangTatCa,
       ThuTu::kDoiDau,
       "1 D\n2 A\n3 B\n4 C\n"
       "nhom D A B: d-dd hs-dd\n"},
      {"three equal, overall difference", "ABCD", kMotVaCap, ThuTu::kHieuSo,
       "1 C\n2 A\n3 B\n4 D\n"
       "nhom C A B: hs\n"},
      {"three equal, overall difference leaves nothing to their matches", "ABCD", kMotVaCap,
       ThuTu::kHieuSoRoiDoiDau,
       "1 C\n2 A\n3 B\n4 D\n"
       "nhom C A B: hs\n"},
      // Without the second pass B and C would be equal between the three and C ahead overall.
      {"three equal, one then a pair ranked again by their own match", "ABCD", kMotVaCap,
       ThuTu::kDoiDau,
       "1 A\n2 B\n3 C\n4 D\n"
       "nhom A B C: d-dd hs-dd\n"},
      {"their matches part no one: overall difference, then goals", "ABCD", kVongTron,
       ThuTu::kDoiDau,
       "1 A\n2 C\n3 B\n4 D\n"
       "nhom A C B: hs bt\n"},
      {"difference, then goals", "ABCD", kVongTron, ThuTu::kHieuSoRoiDoiDau,
       "1 A\n2 C\n3 B\n4 D\n"
       "nhom A C B: hs bt\n"},
      {"teams that never met: overall difference", "ABC", kChuaGap, ThuTu::kDoiDau,
       "1 A\n2 B\n3 C\n"
       "nhom A B: hs\n"},
      {"no rule parts them", "CBAD", kKhongTach, ThuTu::kHieuSo,
       "1 C\n1 B\n1 A\n4 D\n"
       "nhom C B A: (bang nhau)\n"},
      {"no rule parts them, their matches after", "CBAD", kKhongTach, ThuTu::kHieuSoRoiDoiDau,
       "1 C\n1 B\n1 A\n4 D\n"
       "nhom C B A: (bang nhau)\n"},
      {"no rule parts them, their matches first", "CBAD", kKhongTach, ThuTu::kDoiDau,
       "1 C\n1 B\n1 A\n4 D\n"
       "nhom C B A: (bang nhau)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tenCase);
    EXPECT_EQ(c.ketQua, TomTat(c.doi, XepTheo(c.doi, c.tran, c.thuTu)));
  }
}

TEST(XepHang, PointsNetOfDeductionsComeFirstAndEachSetEqualOnPointsIsItsOwn) {
  // A 3 pts (2-1), B 3 (1-1), B beat A; D 2 (2-2); C 1 (2-2); E 4 (1-2) less 3 deducted: 1.
  // C and E never met: overall difference. E's win over B counts in no set's matches.
  const std::vector<Tran> tran = {
      {'B', 'A', 1, 0}, {'A', 'E', 2, 0}, {'C', 'D', 2, 2}, {'E', 'B', 1, 0}, {'D', 'E', 0, 0}};
  EXPECT_EQ(
      "1 B\n2 A\n3 D\n4 C\n5 E\n"
      "nhom B A: d-dd\n"
      "nhom C E: hs\n",
      TomTat("ABCDE", XepTheo("ABCDE", tran, ThuTu::kDoiDau, {0, 0, 0, 0, 3})));
}

TEST(XepHang, NoTeam) {
  const xephang::KetQua kq = xephang::Xep({}, {}, ThuTu::kDoiDau);
  EXPECT_TRUE(kq.thuTu.empty());
  EXPECT_TRUE(kq.nhom.empty());
}

}  // namespace
