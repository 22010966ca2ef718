// The league table of every listed team: ranks and their ties, which matches count and for which
// team, and the ruled text the console gets.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "records/TepGiaiDau.h"
#include "tournament/BangXepHang.h"

namespace {

using Tran = BangXepHang::Tran;
using LyDo = BangXepHang::LyDo;

// Each line: rank, name, played, won, drawn, lost, for, against, points.
std::string TomTat(const BangXepHang& bang) {
  std::string ra;
  // Rows are taken in the table's own order, so comparing the summary checks the sorting along
  // with the numbers. A row holds no name, only h.doi, which TenDoi turns into one.
  for (const BangXepHang::Hang& h : bang.CacHang()) {
    ra += std::to_string(h.hang) + " " + std::string(bang.TenDoi(h.doi)) + " " +
          std::to_string(h.soTran) + " " + std::to_string(h.thang) + " " + std::to_string(h.hoa) +
          " " + std::to_string(h.thua) + " " + std::to_string(h.banThang) + " " +
          std::to_string(h.banThua) + " " + std::to_string(h.diem) + "\n";
  }
  return ra;
}

// Too many equal teams for a sort that is not stable to keep them in order: 28 teams that played
// nothing, listed in reverse letter order, between the one winner and the one loser.
TEST(BangXepHang, ManyEqualTeamsKeepTheListsOrder) {
  std::vector<std::string> ten;
  // 26 letters from Z down to A, and two more names below, make the 28 equal teams.
  for (char c = 'Z'; c >= 'A'; --c) ten.push_back(std::string(1, c));
  ten.push_back("Y2");
  ten.push_back("X2");
  // These views point into the strings of `ten`, so `ten` must not grow or change from here on.
  std::vector<std::string_view> doi(ten.begin(), ten.end());
  // The loser lands at index 10 and the winner, inserted afterwards, at index 20. The winner is
  // thus listed behind the loser, and both have to move past equal teams that must keep their
  // order.
  doi.insert(doi.begin() + 10, "Thua");
  doi.insert(doi.begin() + 20, "Thang");
  const BangXepHang bang(doi, {{"Thang", "Thua", 1, 0, 5}});
  std::string mongDoi = "1 Thang 1 1 0 0 1 0 3\n";
  // All 28 share rank 2, in the order of `ten`.
  for (const std::string& t : ten) mongDoi += "2 " + t + " 0 0 0 0 0 0 0\n";
  // A shared rank uses up as many places as it has teams: 1 winner and 28 equals put the loser at
  // 30, not 3.
  mongDoi += "30 Thua 1 0 0 1 0 1 0\n";
  EXPECT_EQ(mongDoi, TomTat(bang));
}

// A win earns 3 points and a draw 1. In the second case X, Y and Z have 3 points each: Y falls
// behind with a difference of +1 against +2, and Z passes X with 4 goals to 3. In the fourth, D's
// 3 points with a difference of -4 stand above A's 2 points with 0.
TEST(BangXepHang, RanksByPointsThenDifferenceThenGoalsFor) {
  // `doi` is the list of teams in file order, which settles the order of full ties: C is listed
  // before B, so it comes first although both have rank 2. The next team then gets rank 4.
  struct {
    const char* tenCase;
    std::vector<std::string_view> doi;
    std::vector<Tran> tran;
    const char* bang;
  } cases[] = {
      {"equal on all three share a rank and keep the list's order",
       {"D", "C", "B", "A"},
       {{"A", "D", 2, 0, 10}, {"B", "C", 1, 1, 11}},
       "1 A 1 1 0 0 2 0 3\n"
       "2 C 1 0 1 0 1 1 1\n"
       "2 B 1 0 1 0 1 1 1\n"
       "4 D 1 0 0 1 0 2 0\n"},
      {"difference, then goals for, part teams equal on points",
       {"X", "Y", "Z", "W"},
       {{"X", "W", 3, 1, 10}, {"W", "Y", 0, 1, 11}, {"Z", "W", 4, 2, 12}},
       "1 Z 1 1 0 0 4 2 3\n"
       "2 X 1 1 0 0 3 1 3\n"
       "3 Y 1 1 0 0 1 0 3\n"
       "4 W 3 0 0 3 3 8 0\n"},
      {"a team that played nothing stays, ranked by its zeros",
       {"A", "B", "C"},
       {{"A", "B", 0, 1, 10}},
       "1 B 1 1 0 0 1 0 3\n"
       "2 C 0 0 0 0 0 0 0\n"
       "3 A 1 0 0 1 0 1 0\n"},
      {"points before difference: two draws beat a win and a heavy loss",
       {"A", "B", "C", "D"},
       {{"A", "B", 0, 0, 10}, {"A", "C", 1, 1, 11}, {"D", "B", 5, 0, 12}, {"D", "C", 0, 9, 13}},
       "1 C 2 1 1 0 10 1 4\n"
       "2 D 2 1 0 1 5 9 3\n"
       "3 A 2 0 2 0 1 1 2\n"
       "4 B 2 0 1 1 0 5 1\n"},
      {"negative goal counts are counted as the file has them",
       {"A", "B"},
       {{"A", "B", -1, -3, 10}},
       "1 A 1 1 0 0 -1 -3 3\n"
       "2 B 1 0 0 1 -3 -1 0\n"},
      {"no team", {}, {{"A", "B", 1, 0, 10}}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tenCase);
    // TomTat builds a string of its own, so the table may be a temporary. With an empty team list
    // the match finds nobody and the summary is empty.
    EXPECT_EQ(c.bang, TomTat(BangXepHang(c.doi, c.tran)));
  }
}

TEST(BangXepHang, MatchCountsWhenBothTeamsAreListedAndDiffer) {
  // "Hà Nội" precomposed, and with the base letters and combining marks.
  const std::string_view kDungSan = "H\xC3\xA0 N\xE1\xBB\x99i";
  // The same letters spelled out: a with U+0300, and o with U+0323 and U+0302. The bytes differ
  // from kDungSan, so comparing bytes alone would take them for two teams.
  const std::string_view kTachRoi = "Ha\xCC\x80 No\xCC\xA3\xCC\x82i";
  // Names must agree in everything but their Unicode form: a space at the end, other case or
  // missing diacritics make another team. The table shows a name as the team list spells it, not
  // as the match does. When a name is listed twice the first entry gets the matches, and the
  // second stays in the table with zeros.
  struct {
    const char* tenCase;
    std::vector<std::string_view> doi;
    Tran tran;
    const char* bang;          // what the match earned, or "" when it did not count
    std::optional<LyDo> lyDo;  // why it did not
  } cases[] = {
      {"both listed",
       {"A", "B"},
       {"A", "B", 2, 1, 7},
       "1 A 1 1 0 0 2 1 3\n2 B 1 0 0 1 1 2 0\n",
       std::nullopt},
      {"the same name in another Unicode form",
       {kDungSan, "B"},
       {kTachRoi, "B", 1, 1, 7},
       "1 H\xC3\xA0 N\xE1\xBB\x99i 1 0 1 0 1 1 1\n1 B 1 0 1 0 1 1 1\n",
       std::nullopt},
      {"a name listed twice: its matches go to the first",
       {"A", "B", "A"},
       {"B", "A", 0, 3, 7},
       "1 A 1 1 0 0 3 0 3\n2 A 0 0 0 0 0 0 0\n3 B 1 0 0 1 0 3 0\n",
       std::nullopt},
      {"two forms of one name listed: the first",
       {kTachRoi, "B", kDungSan},
       {"B", kDungSan, 0, 3, 7},
       "1 Ha\xCC\x80 No\xCC\xA3\xCC\x82i 1 1 0 0 3 0 3\n"
       "2 H\xC3\xA0 N\xE1\xBB\x99i 0 0 0 0 0 0 0\n"
       "3 B 1 0 0 1 0 3 0\n",
       std::nullopt},
      {"team 1 with a space at its end", {"A", "B"}, {"A ", "B", 1, 0, 7}, "", LyDo::kDoi1KhongCo},
      {"team 2 in other case", {"A", "Doi B"}, {"A", "doi b", 1, 0, 7}, "", LyDo::kDoi2KhongCo},
      {"team 2 without diacritics",
       {"A", kDungSan},
       {"A", "Ha Noi", 1, 0, 7},
       "",
       LyDo::kDoi2KhongCo},
      {"neither listed", {"A", "B"}, {"C", "D", 1, 0, 7}, "", LyDo::kHaiDoiKhongCo},
      {"a team against itself", {"A", "B"}, {"A", "A", 1, 0, 7}, "", LyDo::kCungMotDoi},
      {"a name listed twice against itself",
       {"A", "B", "A"},
       {"A", "A", 1, 0, 7},
       "",
       LyDo::kCungMotDoi},
      {"one team in two Unicode forms",
       {kDungSan},
       {kDungSan, kTachRoi, 1, 0, 7},
       "",
       LyDo::kCungMotDoi},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tenCase);
    // X and Y are in none of the lists, so this leading match is refused in each case and the
    // match under test has index 1. Mixing up the index in the file with the index among the
    // refused would then show.
    const BangXepHang bang(c.doi, {{"X", "Y", 0, 0, 3}, c.tran});
    // The first match never counts; it keeps the places of the second honest.
    ASSERT_LE(1u, bang.CacTranKhongTinh().size());
    EXPECT_EQ(0u, bang.CacTranKhongTinh()[0].tran);
    // An empty `bang` marks a case whose match must be refused; the others check the table and
    // leave the loop early.
    if (*c.bang != '\0') {
      EXPECT_EQ(c.bang, TomTat(bang));
      // Only the leading match was refused, so the one under test did count.
      EXPECT_EQ(1u, bang.CacTranKhongTinh().size());
      continue;
    }
    // ASSERT, because the two checks below read entry 1.
    ASSERT_EQ(2u, bang.CacTranKhongTinh().size());
    EXPECT_EQ(1u, bang.CacTranKhongTinh()[1].tran);
    // An optional equals a plain value only when it holds that value, so a case that forgot its
    // reason would fail here.
    EXPECT_EQ(c.lyDo, bang.CacTranKhongTinh()[1].lyDo);
    // A refused match must leave no trace, not even for the one team of it that is listed.
    for (const BangXepHang::Hang& h : bang.CacHang()) EXPECT_EQ(0, h.soTran);
  }
}

TEST(BangXepHang, RuledTableAsWideAsItsValuesThenTheMatchesNotCounted) {
  // The name is 18 columns and 21 bytes wide.
  const BangXepHang bang(
      {"Becamex B\xC3\xACnh D\xC6\xB0\xC6\xA1ng", "Doi B"},
      {{"Becamex B\xC3\xACnh D\xC6\xB0\xC6\xA1ng", "Doi B", 2, 1, 8}, {"Doi B", "Doi X", 0, 0, 9}});
  std::ostringstream ra;
  bang.Ghi(ra);
  // The name column grows from the 12 columns of its heading to 18, counted in columns and not in
  // the 21 bytes, so "Doi B" gets 13 blanks. A difference above zero carries a plus sign. In the
  // lower table DONG is the match's line in the file, 9, and TRAN its place counted from 1, so
  // index 1 is shown as 2.
  EXPECT_EQ(
      "======= BANG XEP HANG CAC DOI BONG =======\n"
      "+----+------------------+----+-----+---+----+---------+--------+-------+----+\n"
      "|HANG|TEN DOI BONG      |TRAN|THANG|HOA|THUA|BAN THANG|BAN THUA|HIEU SO|DIEM|\n"
      "+----+------------------+----+-----+---+----+---------+--------+-------+----+\n"
      "|1   |Becamex B\xC3\xACnh D\xC6\xB0\xC6\xA1ng|1   |1    |0  |0   |2        |1       "
      "|+1     |3   |\n"
      "+----+------------------+----+-----+---+----+---------+--------+-------+----+\n"
      "|2   |Doi B             |1   |0    |0  |1   |1        |2       |-1     |0   |\n"
      "+----+------------------+----+-----+---+----+---------+--------+-------+----+\n"
      "\n"
      "Cac tran dau khong duoc tinh:\n"
      "+----+----+-----+-----+---------------------------------------+\n"
      "|DONG|TRAN|DOI 1|DOI 2|LY DO                                  |\n"
      "+----+----+-----+-----+---------------------------------------+\n"
      "|9   |2   |Doi B|Doi X|doi 2 khong co trong danh sach doi bong|\n"
      "+----+----+-----+-----+---------------------------------------+\n",
      ra.str());
}

// A tab, which a terminal widens to its next stop, is shown as the one column it is counted as,
// in a team's name and in a match's.
TEST(BangXepHang, ATabInANameKeepsTheColumnsInLine) {
  // The second name is not in the list, so the match is refused and the tab has to be handled in
  // both tables. Each tab comes out as one blank, which makes "Lop 10A1" 8 columns wide. The
  // team's difference of 0 has no sign.
  const BangXepHang bang({"Lop\t10A1"}, {{"Lop\t10A1", "Lop\t10A2", 1, 0, 4}});
  std::ostringstream ra;
  bang.Ghi(ra);
  EXPECT_EQ(
      "======= BANG XEP HANG CAC DOI BONG =======\n"
      "+----+------------+----+-----+---+----+---------+--------+-------+----+\n"
      "|HANG|TEN DOI BONG|TRAN|THANG|HOA|THUA|BAN THANG|BAN THUA|HIEU SO|DIEM|\n"
      "+----+------------+----+-----+---+----+---------+--------+-------+----+\n"
      "|1   |Lop 10A1    |0   |0    |0  |0   |0        |0       |0      |0   |\n"
      "+----+------------+----+-----+---+----+---------+--------+-------+----+\n"
      "\n"
      "Cac tran dau khong duoc tinh:\n"
      "+----+----+--------+--------+---------------------------------------+\n"
      "|DONG|TRAN|DOI 1   |DOI 2   |LY DO                                  |\n"
      "+----+----+--------+--------+---------------------------------------+\n"
      "|4   |1   |Lop 10A1|Lop 10A2|doi 2 khong co trong danh sach doi bong|\n"
      "+----+----+--------+--------+---------------------------------------+\n",
      ra.str());
}

TEST(BangXepHang, EveryMatchCountedNoTeamAndTheOtherReasons) {
  std::ostringstream ra;
  // With no matches there is nothing to refuse, so the text ends with the league table, without
  // the blank line and the second heading.
  BangXepHang({"A"}, {}).Ghi(ra);
  EXPECT_EQ(
      "======= BANG XEP HANG CAC DOI BONG =======\n"
      "+----+------------+----+-----+---+----+---------+--------+-------+----+\n"
      "|HANG|TEN DOI BONG|TRAN|THANG|HOA|THUA|BAN THANG|BAN THUA|HIEU SO|DIEM|\n"
      "+----+------------+----+-----+---+----+---------+--------+-------+----+\n"
      "|1   |A           |0   |0    |0  |0   |0        |0       |0      |0   |\n"
      "+----+------------+----+-----+---+----+---------+--------+-------+----+\n",
      ra.str());
  // Empties the stream; otherwise the second text would be compared together with the first.
  ra.str("");
  // Without teams the table is only its heading between two rules. The match of A against A is
  // reported as both teams missing, not as a team against itself: being listed is decided first.
  BangXepHang({}, {{"A", "B", 1, 0, 4}, {"A", "A", 1, 0, 5}}).Ghi(ra);
  EXPECT_EQ(
      "======= BANG XEP HANG CAC DOI BONG =======\n"
      "+----+------------+----+-----+---+----+---------+--------+-------+----+\n"
      "|HANG|TEN DOI BONG|TRAN|THANG|HOA|THUA|BAN THANG|BAN THUA|HIEU SO|DIEM|\n"
      "+----+------------+----+-----+---+----+---------+--------+-------+----+\n"
      "\n"
      "Cac tran dau khong duoc tinh:\n"
      "+----+----+-----+-----+--------------------------------------------+\n"
      "|DONG|TRAN|DOI 1|DOI 2|LY DO                                       |\n"
      "+----+----+-----+-----+--------------------------------------------+\n"
      "|4   |1   |A    |B    |ca hai doi khong co trong danh sach doi bong|\n"
      "+----+----+-----+-----+--------------------------------------------+\n"
      "|5   |2   |A    |A    |ca hai doi khong co trong danh sach doi bong|\n"
      "+----+----+-----+-----+--------------------------------------------+\n",
      ra.str());
}

TEST(BangXepHang, FromACheckedFileWithTheLinesOfItsMatches) {
  const std::string noiDung =
      "2\n"
      "Doi A#Tinh A#HLV A\n"
      "0\n"
      "Doi B#Tinh B#HLV B\n"
      "0\n"
      "\n"
      "3\n"
      "05/03/23#San A#Doi A#Doi B#2#1\n"
      "12/03/23#San B#Doi B#Doi A #0#0\n"
      "19/03/23#San A#Doi B#Doi A#4#0\n";
  const auto kiemTra = TepGiaiDau::KiemTra(noiDung, {100, 200, 100});
  // get_if gives null when KiemTra returned its other alternative, so the ASSERT has to come
  // before *tep. The pointer leads into kiemTra, which therefore has to stay alive while tep is
  // used.
  const TepGiaiDau* tep = std::get_if<TepGiaiDau>(&kiemTra);
  ASSERT_NE(nullptr, tep);
  const BangXepHang bang = BangXepHang::TuTep(*tep);
  // Each team has one win and one loss, 3 points. Doi B scored 1 + 4 and let in 2 + 0, a
  // difference of +3 against -3, so it leads although it is listed second.
  EXPECT_EQ("1 Doi B 2 1 0 1 5 2 3\n2 Doi A 2 1 0 1 2 5 3\n", TomTat(bang));
  ASSERT_EQ(1u, bang.CacTranKhongTinh().size());
  // A refused entry holds only the match's index and the reason; names and line come from the
  // match itself through TranDau.
  const BangXepHang::Tran& tran = bang.TranDau(bang.CacTranKhongTinh()[0].tran);
  EXPECT_EQ(9u, tran.dong);
  // The space at the end survives the load, and it is the reason this match finds no second team.
  EXPECT_EQ("Doi A ", tran.doi2);
  EXPECT_EQ(LyDo::kDoi2KhongCo, bang.CacTranKhongTinh()[0].lyDo);
}

}  // namespace
