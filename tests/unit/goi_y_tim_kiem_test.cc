// The names near one a search did not find: at most five, the nearest first, equally near ones
// in the order considered, a player with the team, each with how it differs.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tournament/GoiYTimKiem.h"

namespace {

std::string Ghi(const GoiYTimKiem& goiY) {
  std::ostringstream ra;
  goiY.Ghi(ra);
  return ra.str();
}

TEST(GoiYTimKiem, FiveNearestFirstEachWithItsTeamAndHowItDiffers) {
  GoiYTimKiem goiY("ngo thanh quan");
  goiY.Xet("Nguyễn Văn Quân", "10A2");  // not all the words
  goiY.Xet("Quân Ngô Thành", "10A2");   // the words in another order
  goiY.Xet("Ngô Thành Quân Anh", "10A3");
  goiY.Xet("Ngô Thành Quân", "10A1");
  goiY.Xet("Ngo Thanh Quan", "10A4");
  goiY.Xet("Ngô Thành  Quân", "10A5");
  goiY.Xet("NGO THANH QUAN", "10A6");
  goiY.Xet("Ngo Thanh Quan Binh", "10A7");
  goiY.Xet("ngo thanh quan", "10A8");  // the same bytes would have been found
  EXPECT_EQ(
      "Goi y: \"Ngo Thanh Quan\" (doi 10A4): khac chu hoa\n"
      "Goi y: \"NGO THANH QUAN\" (doi 10A6): khac chu hoa\n"
      "Goi y: \"Ngô Thành Quân\" (doi 10A1): khac chu hoa, khac dau\n"
      "Goi y: \"Ngô Thành  Quân\" (doi 10A5): khac dau cach, khac chu hoa, khac dau\n"
      "Goi y: \"Ngo Thanh Quan Binh\" (doi 10A7): khac chu hoa, trung mot phan ten\n",
      Ghi(goiY));
}

TEST(GoiYTimKiem, ATeamIsShownAloneAndItsOwnSpacesAreNamed) {
  GoiYTimKiem goiY("10A1");
  goiY.Xet("10A2", {});
  goiY.Xet("10 A1", {});
  goiY.Xet("10A1 ", {});
  EXPECT_EQ(
      "Goi y: \"10 A1\": khac dau cach\n"
      "Goi y: \"10A1 \": co dau cach o cuoi\n",
      Ghi(goiY));
}

// Cut at 60 columns, a long name would show as the one typed: its end is shown instead.
TEST(GoiYTimKiem, ANameThatDiffersPastTheCutShowsWhere) {
  const std::string dai = "Truong THPT Nguyen Thi Minh Khai, lop chuyen Toan, khoi 10 - A";
  const std::string coDauCach = dai + " ";  // the search keeps a view of it
  GoiYTimKiem goiY(dai);
  goiY.Xet(coDauCach, {});
  EXPECT_EQ(
      "Ten da go: \"Truong THPT Nguyen Thi Minh Khai, lop chuyen Toan, khoi 10 -...\"\n"
      "Goi y: \"...hoi 10 - A \": co dau cach o cuoi\n",
      Ghi(goiY));
}

// The two names look alike on screen: the letter that is not what it seems is named, in the name
// typed or in the one stored.
TEST(GoiYTimKiem, ALookAlikeLetterIsNamedByItsCodePoint) {
  GoiYTimKiem eth("\u00D0\u1EB7ng V\u0103n L\u00E2m");
  eth.Xet("\u0110\u1EB7ng V\u0103n L\u00E2m", "10A1");
  eth.Xet("Dang Van Lam", "10A2");
  EXPECT_EQ(
      "Goi y: \"\u0110\u1EB7ng V\u0103n L\u00E2m\" (doi 10A1): khac chu U+00D0 (eth), khong "
      "phai chu D gach U+0110\n"
      "Goi y: \"Dang Van Lam\" (doi 10A2): khac chu U+00D0 (eth), khong phai chu D gach U+0110, "
      "khac dau\n",
      Ghi(eth));
  GoiYTimKiem kirin("Ha Noi FC");
  kirin.Xet("H\u0430 Noi FC", {});
  EXPECT_EQ("Goi y: \"H\u0430 Noi FC\": co chu Kirin U+0430 giong chu Latin\n", Ghi(kirin));
}

TEST(GoiYTimKiem, NothingForAnEmptyNameOrNoNearOne) {
  GoiYTimKiem rong("");
  rong.Xet("Ha Noi FC", {});
  EXPECT_EQ("", Ghi(rong));
  GoiYTimKiem xa("Da Nang");
  xa.Xet("Ha Noi FC", {});
  EXPECT_EQ("", Ghi(xa));
}

}  // namespace
