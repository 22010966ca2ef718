// The check step of a load: the numbers it reads and the plan it makes. What it refuses, and at
// which line, is in nap_test.cc, through the tournament.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/KiemTraGiaiDau.h"

TEST(DocSo, TakesSignedDecimalAfterBlanksAndReturnsTheRest) {
  struct {
    const char* chu;
    std::int32_t so;
    const char* conLai;
  } cases[] = {
      {"72", 72, ""},
      {"72 kg", 72, " kg"},
      {"  \t-5", -5, ""},
      {"+3x", 3, "x"},
      {"2147483647", 2147483647, ""},
      {"-2147483648", INT32_MIN, ""},
      {"007", 7, ""},
      {"72.kg", 72, ".kg"},
      {"72 .5", 72, " .5"},
      {"2 . 5", 2, " . 5"},
      {"1,x", 1, ",x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chu);
    std::int32_t so = 99;
    std::string_view conLai;
    ASSERT_FALSE(KiemTraGiaiDau::DocSo(c.chu, &so, &conLai).has_value());
    EXPECT_EQ(c.so, so);
    EXPECT_EQ(c.conLai, conLai);
  }
}

TEST(DocSo, RefusesNoDigitsValuesBeyond32BitsAndDecimals) {
  using LoiSo = LoiDoc::LoiSo;
  struct {
    const char* chu;
    LoiSo loi;
  } cases[] = {
      {"", LoiSo::kKhongPhaiSo},
      {"   ", LoiSo::kKhongPhaiSo},
      {"hai", LoiSo::kKhongPhaiSo},
      {"-", LoiSo::kKhongPhaiSo},
      {"+", LoiSo::kKhongPhaiSo},
      {"- 5", LoiSo::kKhongPhaiSo},
      {"\r5", LoiSo::kKhongPhaiSo},
      {"2147483648", LoiSo::kNgoaiKhoang},
      {"-2147483649", LoiSo::kNgoaiKhoang},
      {"99999999999999999999999", LoiSo::kNgoaiKhoang},
      {"70.5", LoiSo::kThapPhan},
      {"70,5 kg", LoiSo::kThapPhan},
      {"2.0", LoiSo::kThapPhan},
      {"-0.5", LoiSo::kThapPhan},
      {" 2,5#1", LoiSo::kThapPhan},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chu);
    std::int32_t so = 99;
    std::string_view conLai;
    EXPECT_EQ(c.loi, KiemTraGiaiDau::DocSo(c.chu, &so, &conLai));
    EXPECT_EQ(99, so);
  }
}

// Every field of the plan, read back through its offsets, is the text between its '#', and the
// numbers are those of the lines; a CR before a line feed belongs to no field.
TEST(LapKeHoach, MarksEveryFieldAndReadsEveryNumber) {
  const std::string noiDung =
      "\n2\r\n"
      "Doi A#Tinh A#HLV #1\r\n"
      "1\n"
      "Ten#So#QT#NS#CC#VT# 72 kg\n"
      "Doi B##\n"
      "0\n"
      "1\n"
      "d#s#Doi A#Doi B#2 # -1\n"
      "sau tran cuoi";
  KeHoachNap keHoach;
  ASSERT_FALSE(KiemTraGiaiDau::LapKeHoach(noiDung, {100, 200, 100}, &keHoach).has_value());
  ASSERT_EQ(2u, keHoach.doiBong.size());
  ASSERT_EQ(1u, keHoach.cauThu.size());
  ASSERT_EQ(1u, keHoach.tranDau.size());

  const DongDoiBong& a = keHoach.doiBong[0];
  EXPECT_EQ("Doi A", a.truong.Truong(noiDung, 0));
  EXPECT_EQ("Tinh A", a.truong.Truong(noiDung, 1));
  EXPECT_EQ("HLV #1", a.HuanLuyenVien(noiDung));
  EXPECT_EQ(1, a.soCauThu);
  const DongDoiBong& b = keHoach.doiBong[1];
  EXPECT_EQ("Doi B", b.truong.Truong(noiDung, 0));
  EXPECT_EQ("", b.truong.Truong(noiDung, 1));
  EXPECT_EQ("", b.HuanLuyenVien(noiDung));
  EXPECT_EQ(0, b.soCauThu);

  const DongCauThu& ct = keHoach.cauThu[0];
  const char* const truong[] = {"Ten", "So", "QT", "NS", "CC", "VT"};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(truong[i], ct.truong.Truong(noiDung, i));
  EXPECT_EQ(72, ct.canNang);

  const DongTranDau& tran = keHoach.tranDau[0];
  const char* const truongTran[] = {"d", "s", "Doi A", "Doi B"};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(truongTran[i], tran.truong.Truong(noiDung, i));
  EXPECT_EQ(2, tran.tiSoDoi1);
  EXPECT_EQ(-1, tran.tiSoDoi2);
}

// The scan takes a line sixteen bytes at a time, and the last bytes of the text one by one: a
// '#' and a control byte count wherever they stand, in a block, across two, or at the end.
TEST(LapKeHoach, FindsHashesAndControlBytesAtEveryPlaceInALine) {
  for (std::size_t dai = 0; dai <= 40; ++dai) {
    SCOPED_TRACE("a name of " + std::to_string(dai) + " bytes");
    const std::string dau = "1\nA#B#C\n1\n";
    const std::string noiDung = dau + std::string(dai, 'x') + "#1#VN#1/1/00#1m7#TD#70\n0\n";
    KeHoachNap keHoach;
    ASSERT_FALSE(KiemTraGiaiDau::LapKeHoach(noiDung, {1, 1, 0}, &keHoach).has_value());
    ASSERT_EQ(1u, keHoach.cauThu.size());
    const char* const truong[] = {"", "1", "VN", "1/1/00", "1m7", "TD"};
    EXPECT_EQ(std::string(dai, 'x'), keHoach.cauThu[0].truong.Truong(noiDung, 0));
    for (std::size_t i = 1; i < 6; ++i) {
      EXPECT_EQ(truong[i], keHoach.cauThu[0].truong.Truong(noiDung, i));
    }
    EXPECT_EQ(70, keHoach.cauThu[0].canNang);
    for (std::size_t k = 0; k < dai; ++k) {
      std::string voiTab = noiDung;
      voiTab[dau.size() + k] = '\t';
      EXPECT_FALSE(KiemTraGiaiDau::LapKeHoach(voiTab, {1, 1, 0}, &keHoach).has_value());
    }
    // Anywhere in the player line, its line feed included.
    for (std::size_t k = 0; dau.size() + k < noiDung.size() - 2; ++k) {
      for (char c : {'\0', '\r', '\x1b', '\x7f'}) {
        // A CR right before the line feed is the line end of a CR LF file.
        if (c == '\r' && noiDung[dau.size() + k + 1] == '\n') continue;
        std::string hong = noiDung;
        hong[dau.size() + k] = c;
        const auto loi = KiemTraGiaiDau::LapKeHoach(hong, {1, 1, 0}, &keHoach);
        ASSERT_TRUE(loi.has_value()) << "byte " << int{c} << " at " << k;
        EXPECT_EQ(4, loi->dong);
      }
    }
  }
}

TEST(LapKeHoach, CountsAreBoundByTheCapacitiesGiven) {
  KeHoachNap keHoach;
  EXPECT_FALSE(KiemTraGiaiDau::LapKeHoach("1\nA#B#C\n2\n######1\n######2\n0\n", {1, 2, 0}, &keHoach)
                   .has_value());
  struct {
    const char* noiDung;
    int dong;
  } cases[] = {
      {"2\n", 1},
      {"1\nA#B#C\n3\n", 3},
      {"0\n1\n", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.noiDung);
    const auto loi = KiemTraGiaiDau::LapKeHoach(c.noiDung, {1, 2, 0}, &keHoach);
    ASSERT_TRUE(loi.has_value());
    EXPECT_EQ(c.dong, loi->dong);
  }
}

// The mistakes a user makes in a file of their own: each refusal names the line, what was being
// read there (the K-th of N, the line of N, the team), how many '#' the line has and needs, the
// line itself, and which count to check when the line belongs to another kind of record.
namespace {

// The problem the check finds in `noiDung`, which must have one.
LoiDoc LoiCua(const std::string& noiDung) {
  KeHoachNap keHoach;
  auto loi = KiemTraGiaiDau::LapKeHoach(noiDung, {100, 200, 100}, &keHoach);
  EXPECT_TRUE(loi.has_value());
  return loi ? *loi : LoiDoc{0, ""};
}

}  // namespace

TEST(LapKeHoach, MistakesSayWhatToFix) {
  // Lines:     1    2                      3    4                   5
  const std::string dung[] = {"2", "Doi A#Tinh A#HLV A", "2", "A1#1#VN#d#h#v#70",
                              "A2#2#VN#d#h#v#71",
                              // 6                   7    8                   9
                              "Doi B#Tinh B#HLV B", "1", "B1#3#VN#d#h#v#72", "2",
                              // 10                     11
                              "d1#s#Doi A#Doi B#1#0", "d2#s#Doi B#Doi A#2#2"};
  auto e = [](int so) {  // `so` times the letter e with an acute accent, in UTF-8
    std::string chu;
    for (int i = 0; i < so; ++i) chu += "\xC3\xA9";
    return chu;
  };
  auto tep = [&](int dong, const std::string& thay) {
    std::string chu;
    for (int i = 1; i <= 11; ++i) chu += (i == dong ? thay : dung[i - 1]) + "\n";
    return chu;
  };
  struct {
    std::string noiDung;
    int dong;
    std::vector<std::string> coCau;  // facts the reason must hold
  } cases[] = {
      {tep(1, "3"),
       9,
       {"doi bong thu 3/3 (so doi bong o dong 1)", "co 0 dau #, can 2", ": \"2\"",
        "; so doi bong o dong 1 co dung khong?"}},
      {tep(1, "1"),
       6,
       {"so tran dau: khong phai so nguyen: \"Doi B#Tinh B#HLV B\"",
        "; so doi bong o dong 1 co dung khong?"}},
      {tep(3, "3"),
       6,
       {"cau thu thu 3/3 cua doi Doi A (dong 2; so cau thu o dong 3)", "co 2 dau #, can 6",
        "\"Doi B#Tinh B#HLV B\"", "; so cau thu o dong 3 co dung khong?"}},
      {tep(3, "1"),
       6,
       {"so cau thu cua doi A2 (dong 5): khong phai so nguyen", "\"Doi B#Tinh B#HLV B\"",
        "; so cau thu o dong 3 co dung khong?"}},
      {tep(7, "2"),
       9,
       {"cau thu thu 2/2 cua doi Doi B (dong 6; so cau thu o dong 7)", "co 0 dau #, can 6",
        "; so cau thu o dong 7 co dung khong?"}},
      {tep(7, "0"),
       8,
       {"so tran dau: khong phai so nguyen: \"B1#3#VN#d#h#v#72\"",
        "; so cau thu o dong 7 co dung khong?"}},
      {tep(9, "3"),
       12,
       {"tran dau thu 3/3 (so tran dau o dong 9): file da het",
        "; so tran dau o dong 9 co dung khong?"}},
      {tep(10, "d1#s#Doi ADoi B#1#0"),
       10,
       {"tran dau thu 1/2 (so tran dau o dong 9): co 4 dau #, can 5", ": \"d1#s#Doi ADoi B#1#0\""}},
      {tep(4, "A1#1#VN#d#h#v70"),
       4,
       {"cau thu thu 1/2 cua doi Doi A (dong 2; so cau thu o dong 3): co 5 dau #, can 6"}},
      // Only the first 40 bytes of a line are shown, never half a character: 'a' and 19 of the
      // 30 two-byte letters.
      {tep(2, "a" + e(30)), 2, {"co 0 dau #, can 2: \"a" + e(19) + "...\""}},
      // A number too large for 32 bits: a count's own limit, or the range of a weight.
      {tep(1, "2147483648"), 1, {"so doi bong: vuot qua 100: \"2147483648\""}},
      {tep(4, "A1#1#VN#d#h#v#2147483648"), 4, {"can nang ngoai khoang -2147483648..2147483647"}},
      // A line that is not UTF-8 (a run of continuation bytes) loses at most three of them.
      {tep(2, "a" + std::string(60, '\x80')),
       2,
       {"co 0 dau #, can 2: \"a" + std::string(36, '\x80') + "...\""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.noiDung);
    const LoiDoc loi = LoiCua(c.noiDung);
    EXPECT_EQ(c.dong, loi.dong) << loi.lyDo;
    for (const std::string& su : c.coCau) {
      EXPECT_NE(std::string::npos, loi.lyDo.find(su)) << loi.lyDo << "\nlacks: " << su;
    }
  }
  // A record where a count was expected names the count that is missing, not another one.
  struct {
    std::string noiDung;
    int dong;
    const char* goiY;
    const char* khongPhai;
  } thieu[] = {
      {tep(9, "d0#s#Doi A#Doi B#0#0"), 9, "; co thieu dong so tran dau khong?", "so cau thu o"},
      {tep(7, "B0#9#VN#d#h#v#60"), 7, "; co thieu dong so cau thu khong?", "o dong 3 co dung"},
  };
  for (const auto& c : thieu) {
    SCOPED_TRACE(c.noiDung);
    const LoiDoc loi = LoiCua(c.noiDung);
    EXPECT_EQ(c.dong, loi.dong) << loi.lyDo;
    EXPECT_NE(std::string::npos, loi.lyDo.find(c.goiY)) << loi.lyDo;
    EXPECT_EQ(std::string::npos, loi.lyDo.find(c.khongPhai)) << loi.lyDo;
  }
  // One match too few declared: the extra match line is never read.
  KeHoachNap keHoach;
  ASSERT_FALSE(KiemTraGiaiDau::LapKeHoach(tep(9, "1"), {100, 200, 100}, &keHoach).has_value());
  EXPECT_EQ(1u, keHoach.tranDau.size());
}
