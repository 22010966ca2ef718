// A competition's rules meeting its team list: names looked up as the standings compare them,
// each team's group and deductions, and the settings line of the first name that does not fit.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tournament/CungDoi.h"
#include "tournament/DanhBaDoi.h"
#include "tournament/LuatXepHang.h"

namespace {

// "Hà Nội" precomposed, and with the base letters and combining marks; "ộ" with its two marks in
// the other order.
constexpr std::string_view kDungSan = "H\xC3\xA0 N\xE1\xBB\x99i";
// The grave accent follows "a"; "o" is followed by the dot below (U+0323) and then the circumflex
// (U+0302), which is the canonical order of the two marks.
constexpr std::string_view kTachRoi = "Ha\xCC\x80 No\xCC\xA3\xCC\x82i";
// Circumflex before dot below. Unicode treats this as equivalent to the other two spellings, but a
// comparison of bytes, or one that does not reorder marks, would miss it.
constexpr std::string_view kDaoDau = "Ha\xCC\x80 No\xCC\x82\xCC\xA3i";

// Checks the lookup against a plain scan with cungdoi::TheoTen, so that the directory and the
// comparison of names cannot drift apart. The queries include near misses in case, spacing and
// accents, a broken UTF-8 name and the empty name.
TEST(DanhBaDoi, FindsAsTheComparisonOfNamesSays) {
  const std::vector<std::string_view> ten = {"A",
                                             kDungSan,
                                             "B",
                                             "A",
                                             "\xFF"
                                             "x",
                                             "Doi C"};
  const DanhBaDoi danhBa(ten);
  const std::string_view timThu[] = {"A",
                                     kDungSan,
                                     kTachRoi,
                                     kDaoDau,
                                     "B",
                                     "a",
                                     "A ",
                                     "Ha Noi",
                                     "\xFF"
                                     "x",
                                     "\xFF",
                                     "doi c",
                                     "Doi C",
                                     ""};
  for (std::string_view t : timThu) {
    SCOPED_TRACE(t);
    // kKhongCo is both the expected answer for an unknown name and the sign that the scan is still
    // looking, so the loop stops at the first match.
    std::size_t cachCham = DanhBaDoi::kKhongCo;
    for (std::size_t i = 0; i < ten.size() && cachCham == DanhBaDoi::kKhongCo; ++i) {
      if (cungdoi::TheoTen(t, ten[i])) cachCham = i;
    }
    EXPECT_EQ(cachCham, danhBa.Tim(t));
  }
  // Fixed answers besides the comparison, which would also hold if scan and lookup shared an
  // error. "A" stands at 0 and 3, and the first place counts.
  EXPECT_EQ(1u, danhBa.Tim(kDaoDau));
  EXPECT_EQ(0u, danhBa.Tim("A"));
}

// Builds one group from its name, its teams and the number of its settings line, which later
// appears in error messages.
LuatGiai::Bang Bang(std::string ten, std::vector<std::string> doi, std::int64_t dong) {
  return {std::move(ten), std::move(doi), dong};
}

TEST(LuatXepHang, GroupsAndDeductionsByTeam) {
  const std::vector<std::string_view> ten = {"A", kDungSan, "B", "C", "A", "D"};
  LuatGiai luat;
  luat.thuTu = xephang::ThuTu::kDoiDau;
  // With the indices of ten, "Bang 1" holds teams 2 and 1 and "Bang 2" holds 5 and 0. Hà Nội is
  // written here with combining marks but listed precomposed, so it must be matched by
  // equivalence.
  luat.bang = {Bang("Bang 1", {"B", std::string(kTachRoi)}, 4), Bang("Bang 2", {"D", "A"}, 5)};
  luat.truDiem = {{"B", 3, "bo cuoc", 7}, {"C", 1, "the phat", 8}, {"B", 2, "gian lan", 9}};
  LuatXepHang ra(0);
  const std::optional<LoiDoc> loi = LuatXepHang::Khop(ten, luat, &ra);
  // The reason is read only when the assertion fails, that is when loi has a value. A failure also
  // ends the test before ra is used.
  ASSERT_FALSE(loi) << loi->lyDo;
  EXPECT_EQ(xephang::ThuTu::kDoiDau, ra.ThuTu());
  EXPECT_EQ((std::vector<std::string_view>{"Bang 1", "Bang 2"}), ra.TenBang());
  const std::size_t kKhong = LuatXepHang::kKhongCoBang;
  // Groups are numbered in settings order. Index 4, the second "A", gets no group although "A" is
  // in "Bang 2", because the name leads to index 0.
  const std::vector<std::size_t> bangCua = {1, 0, 0, kKhong, kKhong, 1};
  for (std::size_t i = 0; i < ten.size(); ++i) EXPECT_EQ(bangCua[i], ra.BangCua(i)) << i;
  // C is in no group; the second A is no team of its own.
  EXPECT_EQ((std::vector<std::size_t>{3}), ra.DoiKhongCoBang());
  std::ostringstream canhBao;
  ra.GhiCanhBao(ten, canhBao);
  EXPECT_EQ(
      "Canh bao: doi \"C\" khong o bang nao trong CaiDat.txt: cac tran cua doi nay khong duoc "
      "tinh vao bang nao\n",
      canhBao.str());
  // B has two deductions, 3 and 2, which add up to 5.
  EXPECT_EQ(5, ra.TongTruDiem(2));
  EXPECT_EQ(1, ra.TongTruDiem(3));
  EXPECT_EQ(0, ra.TongTruDiem(0));
  // Asserted and not just expected, because the next line reads the second element. The entries
  // keep their settings order.
  ASSERT_EQ(2u, ra.TruDiemCua(2).size());
  EXPECT_EQ("gian lan", ra.TruDiemCua(2)[1].lyDo);
}

TEST(LuatXepHang, NoGroupsWarnsNoOne) {
  LuatGiai luat;
  luat.truDiem = {{"A", 3, "bo cuoc", 2}};
  LuatXepHang ra(0);
  const std::optional<LoiDoc> loi = LuatXepHang::Khop({"A", "B"}, luat, &ra);
  ASSERT_FALSE(loi) << loi->lyDo;
  EXPECT_TRUE(ra.TenBang().empty());
  // Neither team has a group, yet the list is empty: teams count as left out only when the
  // settings name at least one group.
  EXPECT_TRUE(ra.DoiKhongCoBang().empty());
  EXPECT_EQ(LuatXepHang::kKhongCoBang, ra.BangCua(0));
}

TEST(LuatXepHang, RefusesANameThatDoesNotFitWithItsLine) {
  const std::vector<std::string_view> ten = {"A", "B", "C", kDungSan};
  struct {
    const char* tenCase;
    std::vector<LuatGiai::Bang> bang;
    std::vector<LuatGiai::TruDiem> truDiem;
    std::int64_t dong;
    const char* lyDo;
  } cases[] = {
      {"a group team not listed",
       {Bang("A", {"A", "B"}, 2), Bang("B", {"C", "Ha Noi"}, 3)},
       {},
       3,
       "doi \"Ha Noi\" khong co trong danh sach doi bong cua file giai dau"},
      {"a team in two groups, in another Unicode form",
       {Bang("A", {"A", std::string(kDungSan)}, 2), Bang("B", {"C", std::string(kTachRoi)}, 6)},
       {},
       6,
       "doi \"Ha\xCC\x80 No\xCC\xA3\xCC\x82i\" da co trong bang \"A\" (dong 2); moi doi chi o "
       "mot bang"},
      {"a team twice in one group",
       {Bang("A", {"A", "B", "A"}, 4)},
       {},
       4,
       "doi \"A\" da co trong bang \"A\" (dong 4); moi doi chi o mot bang"},
      {"a group named twice",
       {Bang("A", {"A"}, 2), Bang("A", {"B"}, 5)},
       {},
       5,
       "bang \"A\" da co o dong 2"},
      {"a deduction from a team not listed",
       {},
       {{"A", 3, "x", 2}, {"a", 3, "x", 9}},
       9,
       "doi \"a\" khong co trong danh sach doi bong cua file giai dau"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tenCase);
    LuatGiai luat;
    luat.bang = c.bang;
    luat.truDiem = c.truDiem;
    LuatXepHang ra(0);
    const std::optional<LoiDoc> loi = LuatXepHang::Khop(ten, luat, &ra);
    // Must stop the test on failure, since the next lines read through loi.
    ASSERT_TRUE(loi);
    EXPECT_EQ(c.dong, loi->dong);
    // The team name is quoted as the settings write it: the row with two groups expects the
    // spelling with combining marks, not the one in the team list.
    EXPECT_EQ(c.lyDo, loi->lyDo);
  }
}

}  // namespace
