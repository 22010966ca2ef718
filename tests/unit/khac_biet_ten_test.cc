// In what way two names differ: the closest kind of difference, the first candidate at it, and
// the words that say how.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "text/KhacBietTen.h"

namespace {

using Muc = KhacBietTen::Muc;

TEST(KhacBietTen, TheClosestKindOfDifferenceAndHowItIsSaid) {
  struct {
    const char* ten;
    const char* khac;
    std::optional<Muc> muc;
    const char* moTa;  // of `ten`, at `muc`
  } cases[] = {
      {"Ha Noi FC", "Ha Noi FC", Muc::kKhoangTrangBien, ""},
      {"Ha Noi FC ", "Ha Noi FC", Muc::kKhoangTrangBien, "co dau cach o cuoi"},
      {"\tHa Noi FC ", "Ha Noi FC", Muc::kKhoangTrangBien, "co dau tab o dau va dau cach o cuoi"},
      // Only this name's ends are described: the other's are its own business.
      {"Ha Noi FC", " Ha Noi FC", Muc::kKhoangTrangBien, ""},
      {"Ha\xCC\x80 No\xCC\xA3\xCC\x82i", "H\xC3\xA0 N\xE1\xBB\x99i", Muc::kDangUnicode,
       "khac dang Unicode"},
      {"HA NOI FC", "Ha Noi FC", Muc::kChuHoa, "khac chu hoa, chu thuong"},
      {"H\xC3\xA0 N\xE1\xBB\x99i FC ", "Ha Noi FC", Muc::kDau, "co dau cach o cuoi, khac dau"},
      {"H\xC3\x80 N\xE1\xBB\x98I", "ha noi", Muc::kDau, "khac dau"},
      {"Ha Noi", "Hai Phong", std::nullopt, ""},
      {"HaNoi", "Ha Noi", std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.ten) + " / " + c.khac);
    const KhacBietTen ten(c.ten);
    const std::optional<Muc> muc = ten.SoVoi(KhacBietTen(c.khac));
    EXPECT_EQ(c.muc, muc);
    if (muc) {
      EXPECT_EQ(c.moTa, ten.MoTa(*muc));
    }
  }
}

TEST(KhacBietTen, FindsTheCandidateAtTheClosestKindFirst) {
  const std::vector<KhacBietTen> ungVien = {KhacBietTen("Ha Noi"), KhacBietTen("HA NOI FC"),
                                            KhacBietTen("Ha Noi FC"), KhacBietTen("ha noi fc")};
  // "ha noi fc " is the last candidate but for its space, the others only for their case.
  const auto goiY = KhacBietTen("ha noi fc ").TimTrong(ungVien);
  ASSERT_TRUE(goiY.has_value());
  EXPECT_EQ(3u, goiY->thu);
  EXPECT_EQ(Muc::kKhoangTrangBien, goiY->muc);
  // Of two at the same kind, the first listed.
  const auto theoChuHoa = KhacBietTen("Ha noi fc").TimTrong(ungVien);
  ASSERT_TRUE(theoChuHoa.has_value());
  EXPECT_EQ(1u, theoChuHoa->thu);
  EXPECT_EQ(Muc::kChuHoa, theoChuHoa->muc);
  EXPECT_FALSE(KhacBietTen("Hai Phong").TimTrong(ungVien).has_value());
  EXPECT_FALSE(KhacBietTen("Ha Noi").TimTrong({}).has_value());
}

}  // namespace
