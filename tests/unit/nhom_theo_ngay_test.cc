// Matches grouped by day, the latest first whatever their order in the file; dates that are not
// days after, by their text.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tournament/NhomTheoNgay.h"

namespace {

// Each group as "<Ten>: <match places>", one a line.
std::string MoTa(const NhomTheoNgay& nhom) {
  std::string ra;
  for (const NhomTheoNgay::Nhom& n : nhom.CacNhom()) {
    // A day's heading is its normalised date, not the typed text: "05/10/26" and " 5/10/2026" both
    // come out under "05/10/2026".
    ra += n.Ten() + ":";
    // Places are zero-based indexes into the input list, so "04/01/2026: 1 3" means its second and
    // fourth entries.
    for (const std::size_t k : n.tran) ra += " " + std::to_string(k);
    ra += "\n";
  }
  return ra;
}

// Groups that are not days rank by their first place, not their last: "sang thu 7" at 2 precedes
// "Chu nhat" at 0 and 3.
TEST(NhomTheoNgay, LatestDayFirstByValue) {
  const struct {
    const char* tenCase;
    // The views point at string literals, which outlive every group built from them.
    std::vector<std::string_view> ngay;
    const char* nhom;
    const char* moiNhat;  // nullptr: no latest day
  } cases[] = {
      {"no match", {}, "", nullptr},
      {"one day in three forms is one group, its matches in file order",
       {"05/10/26", "05/10/2026 ", " 5/10/2026"},
       "05/10/2026: 0 1 2\n",
       "2026-10-05"},
      {"by value, not by place: a later day typed first, years across a new year",
       {"28/12/2025", "04/01/2026", "30/12/25", "4/1/26", "15/11/2025"},
       "04/01/2026: 1 3\n30/12/2025: 2\n28/12/2025: 0\n15/11/2025: 4\n",
       "2026-01-04"},
      {"a two-digit year is of this century, as the check reads it",
       {"31/12/99", "01/01/2026"},
       "31/12/2099: 0\n01/01/2026: 1\n",
       "2099-12-31"},
      {"dates that are not days come last, the latest in the file first, each text its own",
       {"Chu nhat", "01/10/2026", "sang thu 7", "Chu nhat", "30/02/2026", "02/10/2026",
        "03-10-2026"},
       "02/10/2026: 5\n01/10/2026: 1\n03-10-2026: 6\n30/02/2026: 4\nsang thu 7: 2\n"
       "Chu nhat: 0 3\n",
       "2026-10-02"},
      {"no date is a day", {"vong 1", "vong 2", "vong 2 "}, "vong 2: 1 2\nvong 1: 0\n", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tenCase);
    const NhomTheoNgay nhom(c.ngay);
    // One comparison covers headings, group order and the order of matches within each group.
    EXPECT_EQ(c.nhom, MoTa(nhom));
    // Having groups does not imply having a latest day: the last case yields two groups and still
    // expects none.
    if (c.moiNhat == nullptr) {
      EXPECT_FALSE(nhom.NgayMoiNhat().has_value());
    } else {
      // ASSERT leaves the test here, so the dereference below never meets an empty optional.
      ASSERT_TRUE(nhom.NgayMoiNhat().has_value());
      EXPECT_EQ(c.moiNhat, nhom.NgayMoiNhat()->DangIso());
    }
  }
}

}  // namespace
