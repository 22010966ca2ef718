// The records' queries and readers, fed through the line source.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "records/DoiBong.h"
#include "records/NguonDong.h"

namespace {

std::unique_ptr<DoiBong> DocDoi(const std::string& noiDung) {
  auto doi = std::make_unique<DoiBong>();
  NguonDong nguon(noiDung);
  doi->NhapDoiBongTuFile(nguon);
  EXPECT_TRUE(nguon.Tot());
  nguon.GhiLai();
  doi->NhapDoiBongTuFile(nguon);
  return doi;
}

TEST(DoiBong, NewTeamCountsNobody) {
  DoiBong doi;
  EXPECT_EQ(0, doi.TongCauThu());
  EXPECT_EQ(0, doi.SoCauThuTren70kg());
  EXPECT_EQ("", doi.getTenDoiBong());
}

TEST(DoiBong, CountsOnlyPlayersStrictlyAbove70kg) {
  auto doi = DocDoi(
      "A#B#C\n3\n"
      "P1#1#VN#d#h#v#70\n"
      "P2#2#VN#d#h#v#71\n"
      "P3#3#VN#d#h#v#120\n");
  EXPECT_EQ(3, doi->TongCauThu());
  EXPECT_EQ(2, doi->SoCauThuTren70kg());
}

TEST(DoiBong, CheckingSourceStoresNothing) {
  DoiBong doi;
  NguonDong nguon("A#B#C\n1\nP1#1#VN#d#h#v#80\n");
  doi.NhapDoiBongTuFile(nguon);
  EXPECT_TRUE(nguon.Tot());
  EXPECT_EQ("", doi.getTenDoiBong());
  EXPECT_EQ(0, doi.TongCauThu());
}

}  // namespace
