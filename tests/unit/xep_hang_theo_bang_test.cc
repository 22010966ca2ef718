// The standings under a competition's rules: what parted teams equal on points, written under the
// table; deductions beside the team; one table per group with the matches between groups apart.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tournament/BangXepHang.h"
#include "tournament/LuatXepHang.h"
#include "tournament/XepHangTheoBang.h"

namespace {

using Tran = BangXepHang::Tran;
using xephang::ThuTu;

// What comes after the ranked table: from the blank line before the notes.
std::string GhiChuDuoiBang(const BangXepHang& bang) {
  // Only the one-argument Ghi is used, so the notes are cut out of the full printed text rather
  // than read from the class.
  std::ostringstream ra;
  bang.Ghi(ra);
  const std::string chu = ra.str();
  // The search starts at the newline before the heading. The table's last row already ends its own
  // line, so that newline is the blank line, and a missing blank line changes the result.
  const std::size_t dau = chu.find("\nCac doi bang diem");
  // Without the heading the result is empty, which is what the default order's case expects. With
  // it, the text runs to the end of the output, so anything printed after the notes also fails the
  // comparison.
  return dau == std::string::npos ? "" : chu.substr(dau);
}

// In motVaCap the three have 3 points each from their own matches, where A stands at +2 and B and
// C at -1 with two goals each. Goal difference therefore parts only A. B and C are then compared
// on their own match, which B won 2-0, and that is why the note names head-to-head points too. C's
// 5-0 over D gives it +4 overall against B's 0, so an order by overall goal difference would put C
// above B.
TEST(BangXepHang, SaysUnderTheTableWhatPartedTeamsEqualOnPoints) {
  // A, B, C 6 pts, B and C equal between the three (the worked example of xep_hang_test).
  const std::vector<Tran> motVaCap = {{"A", "B", 3, 0, 5}, {"C", "A", 2, 1, 6},
                                      {"B", "C", 2, 0, 7}, {"A", "D", 1, 0, 8},
                                      {"B", "D", 1, 0, 9}, {"C", "D", 5, 0, 10}};
  // A +2, B and C +1 with one goal; none met another.
  const std::vector<Tran> chuaGap = {{"A", "D", 2, 0, 5}, {"B", "D", 1, 0, 6}, {"C", "D", 1, 0, 7}};
  // Each beat one of the others 1-0, and D 1-0.
  const std::vector<Tran> khongTach = {{"A", "B", 1, 0, 5}, {"B", "C", 1, 0, 6},
                                       {"C", "A", 1, 0, 7}, {"A", "D", 1, 0, 8},
                                       {"B", "D", 1, 0, 9}, {"C", "D", 1, 0, 10}};
  struct {
    const char* tenCase;
    // The order here shows in the note: with nothing to part them, the teams given as C, B, A are
    // listed as C, B, A, not alphabetically.
    std::vector<std::string_view> doi;
    // A reference, so two cases can share khongTach; the vectors above must outlive the loop.
    const std::vector<Tran>& tran;
    ThuTu thuTu;
    // The whole expected text from the blank line on, or empty when no notes are due. A note names
    // just the criteria that parted someone: in chuaGap the teams never met, so goal difference is
    // named and head-to-head is not.
    const char* ghiChu;
  } cases[] = {
      {"head-to-head first",
       {"A", "B", "C", "D"},
       motVaCap,
       ThuTu::kDoiDau,
       "\nCac doi bang diem (xep theo doi dau, roi hieu so, ban thang):\n"
       "- A, B, C (6 diem): tach theo diem doi dau, hieu so doi dau\n"},
      {"some parted, two not",
       {"A", "B", "C", "D"},
       chuaGap,
       ThuTu::kDoiDau,
       "\nCac doi bang diem (xep theo doi dau, roi hieu so, ban thang):\n"
       "- A, B, C (3 diem): tach theo hieu so; B, C bang nhau sau moi chi so: boc tham hoac "
       "theo dieu le\n"},
      {"none parted",
       {"C", "B", "A", "D"},
       khongTach,
       ThuTu::kHieuSoRoiDoiDau,
       "\nCac doi bang diem (xep theo hieu so, ban thang, roi doi dau):\n"
       "- C, B, A (6 diem): bang nhau sau moi chi so: boc tham hoac theo dieu le\n"},
      // The default order's text is the one it always had.
      {"the default order says nothing", {"C", "B", "A", "D"}, khongTach, ThuTu::kHieuSo, ""},
  };
  for (const auto& c : cases) {
    // EXPECT_EQ lets the loop go on after a failure, so the trace tells which case failed.
    SCOPED_TRACE(c.tenCase);
    EXPECT_EQ(c.ghiChu, GhiChuDuoiBang(BangXepHang(c.doi, c.tran, c.thuTu)));
  }
}

// The outer list of truDiem runs parallel to the team list, so its first entry is A's and the
// empty ones mean no deduction. A's 3 - 3 = 0 puts it below B and C on 1 point, and those two are
// parted by goal difference, 0 against -1. The extra column appears for every row, blank where
// nothing was taken.
TEST(BangXepHang, ADeductionChangesTheOrderAndShowsBesideTheTeam) {
  // Before the deduction A 3 pts, B 1, C 1; after it A 0, last despite its +1.
  const std::vector<std::vector<LuatXepHang::TruDiem>> truDiem = {{{3, "treo gio"}}, {}, {}};
  const BangXepHang bang({"A", "B", "C"}, {{"A", "C", 1, 0, 5}, {"B", "C", 0, 0, 6}},
                         ThuTu::kHieuSo, truDiem);
  std::ostringstream ra;
  bang.Ghi(ra);
  // The full output is compared, so it also holds that no notes follow the table, although B and C
  // are level on points.
  EXPECT_EQ(
      "======= BANG XEP HANG CAC DOI BONG =======\n"
      "+----+------------+----+-----+---+----+---------+--------+-------+----+"
      "--------------------+\n"
      "|HANG|TEN DOI BONG|TRAN|THANG|HOA|THUA|BAN THANG|BAN THUA|HIEU SO|DIEM|"
      "TRU DIEM            |\n"
      "+----+------------+----+-----+---+----+---------+--------+-------+----+"
      "--------------------+\n"
      "|1   |B           |1   |0    |1  |0   |0        |0       |0      |1   |"
      "                    |\n"
      "+----+------------+----+-----+---+----+---------+--------+-------+----+"
      "--------------------+\n"
      "|2   |C           |2   |0    |1  |1   |0        |1       |-1     |1   |"
      "                    |\n"
      "+----+------------+----+-----+---+----+---------+--------+-------+----+"
      "--------------------+\n"
      "|3   |A           |1   |1    |0  |0   |1        |0       |+1     |0   |"
      "tru 3 diem: treo gio|\n"
      "+----+------------+----+-----+---+----+---------+--------+-------+----+"
      "--------------------+\n",
      ra.str());
}

// The five matches cover each destination: one inside each group, A1 against B1 across groups, C
// against A1 where C has no group, and X, which is not in the team list. A1's row must stay at one
// match, +2 and 3 points, untouched by its 3-1 win and 0-1 loss outside the group.
TEST(XepHangTheoBang, OneTablePerGroupThenMatchesBetweenGroupsThenNotCounted) {
  const std::vector<std::string_view> ten = {"A1", "A2", "B1", "B2", "C"};
  LuatGiai luatGiai;
  // Group B names B2 before B1, yet the expected table prints B1 first, as in ten; level on
  // everything, both hold rank 1.
  luatGiai.bang = {{"A", {"A1", "A2"}, 2}, {"B", {"B2", "B1"}, 3}};
  LuatXepHang luat(0);
  // Khop fills luat through the pointer and gives a false value on success. ASSERT stops the test
  // otherwise, so the tables are not built from rules that failed to match.
  ASSERT_FALSE(LuatXepHang::Khop(ten, luatGiai, &luat));
  const XepHangTheoBang xepHang(ten,
                                {{"A1", "A2", 2, 0, 10},
                                 {"B1", "B2", 1, 1, 11},
                                 {"A1", "B1", 3, 1, 12},
                                 {"C", "A1", 1, 0, 13},
                                 {"X", "A1", 0, 0, 14}},
                                luat);
  std::ostringstream ra;
  xepHang.Ghi(ra);
  // DONG is the last number of each match and TRAN its place in the list counted from 1, so A1
  // against B1 shows 12 and 3. The title is printed once, above the first group.
  EXPECT_EQ(
      "======= BANG XEP HANG CAC DOI BONG =======\n"
      "Bang A:\n"
      "+----+------------+----+-----+---+----+---------+--------+-------+----+\n"
      "|HANG|TEN DOI BONG|TRAN|THANG|HOA|THUA|BAN THANG|BAN THUA|HIEU SO|DIEM|\n"
      "+----+------------+----+-----+---+----+---------+--------+-------+----+\n"
      "|1   |A1          |1   |1    |0  |0   |2        |0       |+2     |3   |\n"
      "+----+------------+----+-----+---+----+---------+--------+-------+----+\n"
      "|2   |A2          |1   |0    |0  |1   |0        |2       |-2     |0   |\n"
      "+----+------------+----+-----+---+----+---------+--------+-------+----+\n"
      "\n"
      "Bang B:\n"
      "+----+------------+----+-----+---+----+---------+--------+-------+----+\n"
      "|HANG|TEN DOI BONG|TRAN|THANG|HOA|THUA|BAN THANG|BAN THUA|HIEU SO|DIEM|\n"
      "+----+------------+----+-----+---+----+---------+--------+-------+----+\n"
      "|1   |B1          |1   |0    |1  |0   |1        |1       |0      |1   |\n"
      "+----+------------+----+-----+---+----+---------+--------+-------+----+\n"
      "|1   |B2          |1   |0    |1  |0   |1        |1       |0      |1   |\n"
      "+----+------------+----+-----+---+----+---------+--------+-------+----+\n"
      "\n"
      "Cac tran giua cac bang (khong tinh vao bang nao):\n"
      "+----+----+-----+-----+-----+-------------------+\n"
      "|DONG|TRAN|DOI 1|DOI 2|TI SO|BANG               |\n"
      "+----+----+-----+-----+-----+-------------------+\n"
      "|12  |3   |A1   |B1   |3:1  |A - B              |\n"
      "+----+----+-----+-----+-----+-------------------+\n"
      "|13  |4   |C    |A1   |1:0  |(khong co bang) - A|\n"
      "+----+----+-----+-----+-----+-------------------+\n"
      "\n"
      "Cac tran dau khong duoc tinh:\n"
      "+----+----+-----+-----+---------------------------------------+\n"
      "|DONG|TRAN|DOI 1|DOI 2|LY DO                                  |\n"
      "+----+----+-----+-----+---------------------------------------+\n"
      "|14  |5   |X    |A1   |doi 1 khong co trong danh sach doi bong|\n"
      "+----+----+-----+-----+---------------------------------------+\n",
      ra.str());
}

// The text of a plain BangXepHang is the reference, so the two classes must agree to the byte when
// the rules hold no groups. Z is not in the team list, which brings the uncounted match into the
// comparison as well.
TEST(XepHangTheoBang, WithoutGroupsTheOneTableAsItWas) {
  const std::vector<std::string_view> ten = {"A", "B"};
  const std::vector<Tran> tran = {{"A", "B", 0, 1, 4}, {"A", "Z", 1, 0, 5}};
  const LuatXepHang luat(ten.size());
  std::ostringstream motBang;
  BangXepHang(ten, tran).Ghi(motBang);
  std::ostringstream theoBang;
  XepHangTheoBang(ten, tran, luat).Ghi(theoBang);
  EXPECT_EQ(motBang.str(), theoBang.str());
  const XepHangTheoBang xepHang(ten, tran, luat);
  // ASSERT rather than EXPECT, since the next line reads element 0.
  ASSERT_EQ(1u, xepHang.CacTranKhongTinh().size());
  // The entry refers to its match through tran, and TranDau turns that back into the match itself;
  // dong 5 identifies A against Z, not the counted match on 4.
  EXPECT_EQ(5u, xepHang.TranDau(xepHang.CacTranKhongTinh()[0].tran).dong);
}

}  // namespace
