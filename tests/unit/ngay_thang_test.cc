// A file's date shown as a file name and as a page show it: the year in full, 20yy for two
// digits, the day and month with their 0.
#include <gtest/gtest.h>

#include "tournament/NgayThang.h"

namespace {

TEST(NgayThang, ShownAsIsoAndDayFirstWithTheYearInFull) {
  const struct {
    const char* chu;
    const char* iso;
    const char* viet;
  } cases[] = {
      {"05/10/2026", "2026-10-05", "05/10/2026"},
      {"5/1/26", "2026-01-05", "05/01/2026"},
      {"31/12/99", "2099-12-31", "31/12/2099"},
      {"01/02/0999", "0999-02-01", "01/02/0999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chu);
    const auto ngay = NgayThang::Doc(c.chu);
    ASSERT_TRUE(ngay.has_value());
    EXPECT_EQ(c.iso, ngay->DangIso());
    EXPECT_EQ(c.viet, ngay->DangViet());
  }
  // Later days are larger, whatever the form.
  EXPECT_LT(NgayThang::Doc("31/12/25")->GiaTri(), NgayThang::Doc("1/1/2026")->GiaTri());
  EXPECT_EQ(NgayThang::Doc("05/01/26")->GiaTri(), NgayThang::Doc("5/1/2026")->GiaTri());
}

}  // namespace
