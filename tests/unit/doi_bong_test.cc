// A team's counting queries and its player search, on a team loaded through a checked plan.
#include <gtest/gtest.h>

#include <sstream>

#include "nap_thu.h"
#include "records/DoiBong.h"

namespace {

TEST(DoiBong, NewTeamCountsNobody) {
  DoiBong doi;
  EXPECT_EQ(0, doi.TongCauThu());
  EXPECT_EQ("", doi.getTenDoiBong());
}

TEST(DoiBong, CountsItsPlayersAndTheirWeights) {
  auto doi = nap_thu::DocDoi(
      "A#B#C\n3\n"
      "P1#1#VN#d#h#v#70\n"
      "P2#2#VN#d#h#v#71\n"
      "P3#3#VN#d#h#v#120\n");
  EXPECT_EQ(3, doi->TongCauThu());
  EXPECT_EQ(70, doi->CanNangCauThu(0));
  EXPECT_EQ(120, doi->CanNangCauThu(2));
}

// The search by the typed name: every player of that name, in squad order, the empty line only
// before the first one found in the whole search.
TEST(DoiBong, TimTheoTenCauThuPrintsEveryPlayerOfTheName) {
  auto doi = nap_thu::DocDoi(
      "A#B#C\n3\n"
      "An#1#VN#01/01/00#1m7#TD#70\n"
      "Binh#2#VN#02/02/00#1m8#HV#75\n"
      "An#3#Lao#03/03/00#1m6#TM#65\n");
  const char kHaiAn[] =
      "=== Thong tin cau thu can tim ===\n"
      "Ho ten: An\n"
      "So chung minh: 1\n"
      "Quoc tich: VN\n"
      "Ngay sinh: 01/01/00\n"
      "Chieu cao: 1m7\n"
      "Vi tri thi dau: TD\n"
      "Cau nang: 70 kg\n"
      "=== Thong tin cau thu can tim ===\n"
      "Ho ten: An\n"
      "So chung minh: 3\n"
      "Quoc tich: Lao\n"
      "Ngay sinh: 03/03/00\n"
      "Chieu cao: 1m6\n"
      "Vi tri thi dau: TM\n"
      "Cau nang: 65 kg\n";
  for (int daTimThay : {0, 1}) {
    SCOPED_TRACE(daTimThay);
    std::ostringstream ra;
    int timThay = daTimThay;
    doi->TimTheoTenCauThu(std::string("An"), timThay, ra);
    EXPECT_EQ(std::string(daTimThay == 0 ? "\n" : "") + kHaiAn, ra.str());
    EXPECT_EQ(1, timThay);
  }
  std::ostringstream ra;
  int timThay = 0;
  doi->TimTheoTenCauThu(std::string("an"), timThay, ra);
  EXPECT_EQ("", ra.str());
  EXPECT_EQ(0, timThay);
}

}  // namespace
