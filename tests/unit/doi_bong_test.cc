// A team's counting queries, on a team loaded through a checked plan.
#include <gtest/gtest.h>

#include "nap_thu.h"
#include "records/DoiBong.h"

namespace {

TEST(DoiBong, NewTeamCountsNobody) {
  DoiBong doi;
  EXPECT_EQ(0, doi.TongCauThu());
  EXPECT_EQ(0, doi.SoCauThuTren70kg());
  EXPECT_EQ("", doi.getTenDoiBong());
}

TEST(DoiBong, CountsOnlyPlayersStrictlyAbove70kg) {
  auto doi = nap_thu::DocDoi(
      "A#B#C\n3\n"
      "P1#1#VN#d#h#v#70\n"
      "P2#2#VN#d#h#v#71\n"
      "P3#3#VN#d#h#v#120\n");
  EXPECT_EQ(3, doi->TongCauThu());
  EXPECT_EQ(2, doi->SoCauThuTren70kg());
}

}  // namespace
