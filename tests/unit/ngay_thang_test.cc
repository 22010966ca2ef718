#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tournament/NgayThang.h"

namespace {

// The plain reading, as the file's dates are described: blanks around, then day, month and year
// parted by '/', the day and the month of one or two digits, the year of two or four.
std::optional<NgayThang> DocThuong(const std::string& chu) {
  std::size_t dau = 0;
  std::size_t cuoi = chu.size();
  while (dau < cuoi && (chu[dau] == ' ' || chu[dau] == '\t')) ++dau;
  while (cuoi > dau && (chu[cuoi - 1] == ' ' || chu[cuoi - 1] == '\t')) --cuoi;
  std::vector<std::string> phan(1);
  for (std::size_t i = dau; i < cuoi; ++i) {
    if (chu[i] == '/') {
      phan.emplace_back();
    } else if (chu[i] >= '0' && chu[i] <= '9') {
      phan.back() += chu[i];
    } else {
      return std::nullopt;
    }
  }
  if (phan.size() != 3) return std::nullopt;
  const auto coSoChu = [](const std::string& so, std::size_t a, std::size_t b) {
    return so.size() == a || so.size() == b;
  };
  if (!coSoChu(phan[0], 1, 2) || !coSoChu(phan[1], 1, 2) || !coSoChu(phan[2], 2, 4)) {
    return std::nullopt;
  }
  NgayThang ngay;
  ngay.ngay = std::stoi(phan[0]);
  ngay.thang = std::stoi(phan[1]);
  ngay.nam = std::stoi(phan[2]);
  ngay.soChuNgay = static_cast<std::uint8_t>(phan[0].size());
  ngay.soChuThang = static_cast<std::uint8_t>(phan[1].size());
  ngay.soChuNam = static_cast<std::uint8_t>(phan[2].size());
  return ngay;
}

void KyVongGiong(const std::string& chu) {
  const std::optional<NgayThang> nhanh = NgayThang::Doc(chu);
  const std::optional<NgayThang> thuong = DocThuong(chu);
  ASSERT_EQ(nhanh.has_value(), thuong.has_value()) << '"' << chu << '"';
  if (!nhanh) return;
  EXPECT_EQ(nhanh->ngay, thuong->ngay) << chu;
  EXPECT_EQ(nhanh->thang, thuong->thang) << chu;
  EXPECT_EQ(nhanh->nam, thuong->nam) << chu;
  EXPECT_EQ(nhanh->soChuNgay, thuong->soChuNgay) << chu;
  EXPECT_EQ(nhanh->soChuThang, thuong->soChuThang) << chu;
  EXPECT_EQ(nhanh->soChuNam, thuong->soChuNam) << chu;
}

// The shapes read at fixed places and their near misses, beside the general ones.
TEST(NgayThangTest, ReadsAsThePlainWayOnATable) {
  for (const char* chu :
       {"05/09/26",  "05/09/2026", "5/9/26",    "5/09/2026",   "05/9/26",   " 05/09/26\t",
        "31/12/99",  "00/00/00",   "05/09/202", "05/09/20261", "05/09/2a",  "a5/09/26",
        "05-09-26",  "05/09/26/",  "/05/09/26", "005/09/26",   "05/009/26", "05/09/ 26",
        "05 /09/26", "",           " ",         "05/09",       "12345678",  "05/09/26 x",
        "0/0/00",    "99/99/9999", "1/1/1",     "1/1/123"}) {
    KyVongGiong(chu);
  }
}

TEST(NgayThangTest, ReadsAsThePlainWayOnRandomTexts) {
  std::mt19937 may(20261218);
  const std::string chuCai = "0123456789////  \t-a";
  for (int lan = 0; lan < 20000; ++lan) {
    std::string chu;
    const int dai = static_cast<int>(may() % 13);
    for (int i = 0; i < dai; ++i) chu += chuCai[may() % chuCai.size()];
    // Half of them shaped as a date, so that both readers accept some.
    if (lan % 2 == 0 && dai >= 8) chu[2] = chu[5] = '/';
    KyVongGiong(chu);
  }
}

TEST(NgayThangTest, KnowsTheCalendar) {
  struct Ca {
    const char* chu;
    bool coThat;
  };
  for (const Ca& ca :
       {Ca{"28/02/25", true}, Ca{"29/02/25", false}, Ca{"29/02/24", true}, Ca{"29/02/2000", true},
        Ca{"29/02/1900", false}, Ca{"31/09/26", false}, Ca{"30/09/26", true}, Ca{"31/12/26", true},
        Ca{"00/01/26", false}, Ca{"01/13/26", false}, Ca{"01/00/26", false},
        // No year 0; a two-digit 00 is 2000.
        Ca{"01/01/0000", false}, Ca{"01/01/0001", true}, Ca{"01/01/00", true}}) {
    const std::optional<NgayThang> ngay = NgayThang::Doc(ca.chu);
    ASSERT_TRUE(ngay) << ca.chu;
    EXPECT_EQ(ngay->CoThat(), ca.coThat) << ca.chu;
  }
}

// A file's date shown as a file name and as a page show it: the year in full, 20yy for two
// digits, the day and month with their 0.
TEST(NgayThangTest, ShownAsIsoAndDayFirstWithTheYearInFull) {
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
