// The check step of a load: the numbers it reads, the plan it makes, and the whole reason and
// line of each refusal. That a refusal changes nothing is in nap_test.cc, through the
// tournament.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/ByteDung.h"
#include "records/KiemTraGiaiDau.h"

namespace {

// The line reader's block: lines of up to two of them and a little more cross every edge.
constexpr std::size_t kKhoi = timbyte::kKhoi;

}  // namespace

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
      // A word after the number, even one that starts with a letter that looks like a digit.
      {"70lb", 70, "lb"},
      {"2lan", 2, "lan"},
      {"10kg", 10, "kg"},
      {"3 O", 3, " O"},
      {"1Ol\xC3\xA1", 1, "Ol\xC3\xA1"},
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
      {"1O", LoiSo::kChuThaySo},
      {"2l", LoiSo::kChuThaySo},
      {"1I kg", LoiSo::kChuThaySo},
      {"1o#", LoiSo::kChuThaySo},
      {"1O5", LoiSo::kChuThaySo},
      {"-1lO", LoiSo::kChuThaySo},
      // The letter alone, where the number starts; a word that starts with one is a word.
      {"O", LoiSo::kChuCai},
      {" o#1", LoiSo::kChuCai},
      {"l kg", LoiSo::kChuCai},
      {"O5", LoiSo::kChuCai},
      {"Ola", LoiSo::kKhongPhaiSo},
      {"Io", LoiSo::kChuCai},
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
// numbers are those of the lines, each with the text of its field; a CR before a line feed
// belongs to no field.
TEST(LapKeHoach, MarksEveryFieldAndReadsEveryNumber) {
  const std::string noiDung =
      "\n2\r\n"
      "Doi A#Tinh A#HLV #1\r\n"
      "1\n"
      "Ten#So#QT#NS#CC#VT# 72 kg\n"
      "Doi B##\n"
      "0\n"
      "1\n"
      "d#s#Doi A#Doi B#2 # -1\r\n"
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
  EXPECT_EQ(72, ct.canNang.giaTri);
  EXPECT_EQ(" 72 kg", ct.canNang.Chu(noiDung));

  const DongTranDau& tran = keHoach.tranDau[0];
  const char* const truongTran[] = {"d", "s", "Doi A", "Doi B"};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(truongTran[i], tran.truong.Truong(noiDung, i));
  EXPECT_EQ(2, tran.tiSoDoi1.giaTri);
  EXPECT_EQ("2 ", tran.tiSoDoi1.Chu(noiDung));
  EXPECT_EQ(-1, tran.tiSoDoi2.giaTri);
  EXPECT_EQ(" -1", tran.tiSoDoi2.Chu(noiDung));
}

// The scan takes a line a block at a time, and the last bytes of the text one by one: a '#' and
// a control byte count wherever they stand, in a block, across two, or at the end.
TEST(LapKeHoach, FindsHashesAndControlBytesAtEveryPlaceInALine) {
  for (std::size_t dai = 0; dai <= 2 * kKhoi + 8; ++dai) {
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
    EXPECT_EQ(70, keHoach.cauThu[0].canNang.giaTri);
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
      // A C1 control (U+009B) in a line that is UTF-8, its two bytes in one block or across two.
      std::string c1 = noiDung;
      c1.insert(dau.size() + k, "\xC2\x9B");
      const auto loi = KiemTraGiaiDau::LapKeHoach(c1, {1, 1, 0}, &keHoach);
      ASSERT_TRUE(loi.has_value()) << "U+009B at " << k;
      EXPECT_EQ(4, loi->dong);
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

// The line reader notes the '#' as it reads, a block at a time and the last bytes of the text
// one by one: a team line's first two must be where a plain look finds them, wherever they
// stand, and the count of all of them is what a line with too few reports.
TEST(LapKeHoach, SplitsARecordLineAtTheHashesAPlainLookFinds) {
  for (std::size_t dai = 0; dai <= 2 * kKhoi + 8; ++dai) {
    for (std::size_t buoc = 1; buoc <= 7; ++buoc) {
      std::string dong(dai, 'x');
      for (std::size_t i = buoc - 1; i < dai; i += buoc) dong[i] = '#';
      std::vector<std::uint32_t> thay;
      for (std::size_t i = 0; i < dai; ++i) {
        if (dong[i] == '#') thay.push_back(static_cast<std::uint32_t>(i));
      }
      for (const char* xuongDong : {"\n", "\r\n"}) {
        SCOPED_TRACE(dong + (xuongDong[0] == '\r' ? " CR LF" : " LF"));
        // Unread text full of '#' after the last count, from the team line's last block on, then
        // within the last bytes of the text, fewer than a block, which are read one by one.
        for (const std::string& sau : {std::string(kKhoi + 8, '#'), std::string("#")}) {
          const std::string dau = "1\n";
          const std::string noiDung =
              dau + dong + xuongDong + "0" + xuongDong + "0" + xuongDong + sau;
          KeHoachNap keHoach;
          const auto loi = KiemTraGiaiDau::LapKeHoach(noiDung, {1, 0, 0}, &keHoach);
          if (thay.size() < 2) {
            ASSERT_TRUE(loi.has_value());
            EXPECT_NE(std::string::npos,
                      loi->lyDo.find("co " + std::to_string(thay.size()) + " dau #, can 2"))
                << loi->lyDo;
            continue;
          }
          ASSERT_FALSE(loi.has_value()) << loi->lyDo;
          const DongDoiBong& doi = keHoach.doiBong.at(0);
          EXPECT_EQ(dau.size(), doi.truong.batDau);
          EXPECT_EQ(dau.size() + thay[0], doi.truong.phanCach[0]);
          EXPECT_EQ(dau.size() + thay[1], doi.truong.phanCach[1]);
          EXPECT_EQ(dong.substr(thay[1] + 1), doi.HuanLuyenVien(noiDung));
        }
      }
    }
  }
}

// Every refusal in whole: its line and its reason, as the program prints them after "Doc file
// GiaiDau.txt khong thanh cong: ". Most rows are a mistake a user makes in a file of their own:
// a reason names what was being read (the K-th of N, the line of N, the team), what is wrong,
// the line itself, and which count to check when the line belongs to another kind of record.
TEST(LapKeHoach, EachRefusalNamesItsLineAndSaysWhatToFix) {
  // Lines:     1    2                      3    4                   5
  const std::string dung[] = {"2", "Doi A#Tinh A#HLV A", "2", "A1#1#VN#d#h#v#70",
                              "A2#2#VN#d#h#v#71",
                              // 6                   7    8                   9
                              "Doi B#Tinh B#HLV B", "1", "B1#3#VN#d#h#v#72", "2",
                              // 10                     11
                              "d1#s#Doi A#Doi B#1#0", "d2#s#Doi B#Doi A#2#2"};
  auto tep = [&](int dong, const std::string& thay) {
    std::string chu;
    for (int i = 1; i <= 11; ++i) chu += (i == dong ? thay : dung[i - 1]) + "\n";
    return chu;
  };
  auto e = [](int so) {  // `so` times the letter e with an acute accent, in UTF-8
    std::string chu;
    for (int i = 0; i < so; ++i) chu += "\xC3\xA9";
    return chu;
  };
  const std::string utf16 =
      "file luu o dang UTF-16, can luu lai o dang UTF-8 (Save As, Encoding: UTF-8)";
  struct {
    std::string noiDung;
    std::string loi;
  } cases[] = {
      // Counts that do not match the records.
      {tep(1, "3"),
       "dong 9: doi bong thu 3/3 (so doi bong o dong 1): co 0 dau #, can 2: \"2\"; so doi bong "
       "o dong 1 co dung khong?"},
      {tep(1, "1"),
       "dong 6: so tran dau: can mot so, gap dong ban ghi (co dau #): \"Doi B#Tinh B#HLV B\"; so "
       "doi bong o dong 1 co dung khong?"},
      {tep(3, "3"),
       "dong 6: cau thu thu 3/3 cua doi Doi A (dong 2; so cau thu o dong 3): co 2 dau #, can 6: "
       "\"Doi B#Tinh B#HLV B\"; so cau thu o dong 3 co dung khong?"},
      {tep(3, "1"),
       "dong 6: so cau thu cua doi A2 (dong 5): can mot so, gap dong ban ghi (co dau #): \"Doi "
       "B#Tinh B#HLV B\"; so cau thu o dong 3 co dung khong?"},
      {tep(7, "2"),
       "dong 9: cau thu thu 2/2 cua doi Doi B (dong 6; so cau thu o dong 7): co 0 dau #, can 6: "
       "\"2\"; so cau thu o dong 7 co dung khong?"},
      {tep(7, "0"),
       "dong 8: so tran dau: can mot so, gap dong ban ghi (co dau #): \"B1#3#VN#d#h#v#72\"; so "
       "cau thu o dong 7 co dung khong?"},
      {tep(9, "3"),
       "dong 12: tran dau thu 3/3 (so tran dau o dong 9): file da het; so tran dau o dong 9 co "
       "dung khong?"},
      // A count line forgotten: the record in its place names the count that is missing.
      {tep(9, "d0#s#Doi A#Doi B#0#0"),
       "dong 9: so tran dau: can mot so, gap dong ban ghi (co dau #): \"d0#s#Doi A#Doi "
       "B#0#0\"; co thieu dong so tran dau khong?"},
      {tep(7, "B0#9#VN#d#h#v#60"),
       "dong 7: so cau thu cua doi Doi B (dong 6): can mot so, gap dong ban ghi (co dau #): "
       "\"B0#9#VN#d#h#v#60\"; co thieu dong so cau thu khong?"},
      // A '#' in a count line, even after a number: a class named 10A1 is no count of 10.
      {"10A1#Truong A#Co Lan\n0\n0\n",
       "dong 1: so doi bong: can mot so, gap dong ban ghi (co dau #): \"10A1#Truong A#Co Lan\""},
      {tep(1, "2 # so doi"),
       "dong 1: so doi bong: can mot so, gap dong ban ghi (co dau #): \"2 # so doi\""},
      // A '#' missing.
      {tep(10, "d1#s#Doi ADoi B#1#0"),
       "dong 10: tran dau thu 1/2 (so tran dau o dong 9): co 4 dau #, can 5: \"d1#s#Doi ADoi "
       "B#1#0\""},
      // A row pasted from a spreadsheet: tabs where the '#' belong, shown as \t, with their
      // own hint; one tab too few to make up the '#' gets none.
      {tep(2, "Doi A\tTinh A\tHLV A"),
       "dong 2: doi bong thu 1/2 (so doi bong o dong 1): co 0 dau #, can 2: "
       "\"Doi A\\tTinh A\\tHLV A\"; dau tab khong tach cac cot, hay dung dau # giua cac cot"},
      {tep(4, "A1\t1\tVN#d#h#v\t70"),
       "dong 4: cau thu thu 1/2 cua doi Doi A (dong 2; so cau thu o dong 3): co 3 dau #, can 6: "
       "\"A1\\t1\\tVN#d#h#v\\t70\"; dau tab khong tach cac cot, hay dung dau # giua cac cot"},
      {tep(10, "d1#s#Doi A#Doi B#1\t0"),
       "dong 10: tran dau thu 1/2 (so tran dau o dong 9): co 4 dau #, can 5: "
       "\"d1#s#Doi A#Doi B#1\\t0\"; dau tab khong tach cac cot, hay dung dau # giua cac cot"},
      {tep(2, "Doi A\tTinh A"),
       "dong 2: doi bong thu 1/2 (so doi bong o dong 1): co 0 dau #, can 2: \"Doi A\\tTinh A\""},
      {tep(4, "A1#1#VN#d#h#v70"),
       "dong 4: cau thu thu 1/2 cua doi Doi A (dong 2; so cau thu o dong 3): co 5 dau #, can 6: "
       "\"A1#1#VN#d#h#v70\""},
      // A line is shown up to 60 columns, never half a character: 'a' and 59 of 70 two-byte
      // letters. In a line that is not UTF-8, a byte that is part of no character is shown as
      // \xNN, four columns: 'a' and 14 of them.
      {tep(2, "a" + e(70)),
       "dong 2: doi bong thu 1/2 (so doi bong o dong 1): co 0 dau #, can 2: \"a" + e(59) + "...\""},
      {tep(2, "a" + std::string(60, '\x80')),
       "dong 2: doi bong thu 1/2 (so doi bong o dong 1): co 0 dau #, can 2: \"a"
       "\\x80\\x80\\x80\\x80\\x80\\x80\\x80\\x80\\x80\\x80\\x80\\x80\\x80\\x80...\""},
      // Numbers too large for 32 bits: a count's own limit, or the range of a weight; never
      // clamped.
      {tep(1, "2147483648"), "dong 1: so doi bong: vuot qua 100: \"2147483648\""},
      {tep(3, "+99999999999"),
       "dong 3: so cau thu cua doi Doi A (dong 2): vuot qua 200: \"+99999999999\""},
      {tep(1, "-99999999999"), "dong 1: so doi bong: la so am: \"-99999999999\""},
      {tep(4, "A1#1#VN#d#h#v#2147483648"),
       "dong 4: cau thu thu 1/2 cua doi Doi A (dong 2; so cau thu o dong 3): can nang ngoai "
       "khoang -2147483648..2147483647: \"2147483648\""},
      {tep(4, "A1#1#VN#d#h#v#-21474836480"),
       "dong 4: cau thu thu 1/2 cua doi Doi A (dong 2; so cau thu o dong 3): can nang ngoai "
       "khoang -2147483648..2147483647: \"-21474836480\""},
      // Control characters, shown as their bytes with the field that holds them: a CR that ends
      // no line, Unicode C1 and bidirectional controls in a UTF-8 line, the first of several.
      {tep(2,
           "Doi \xC2\x9B"
           "A#Tinh A#HLV A"),
       "dong 2: doi bong thu 1/2 (so doi bong o dong 1): co ky tu dieu khien \\xC2\\x9B: \"Doi "
       "\\xC2\\x9BA\""},
      {tep(6,
           "Doi B#Tinh B#HLV \xE2\x80\xAE"
           "B"),
       "dong 6: doi bong thu 2/2 (so doi bong o dong 1): co ky tu dieu khien \\xE2\\x80\\xAE: "
       "\"HLV \\xE2\\x80\\xAEB\""},
      {tep(10,
           "d1#s#\xE2\x81\xA6"
           "Doi A#Doi B#1#0"),
       "dong 10: tran dau thu 1/2 (so tran dau o dong 9): co ky tu dieu khien "
       "\\xE2\\x81\\xA6: \"\\xE2\\x81\\xA6Doi A\""},
      {tep(3, "2 \xC2\x85"),
       "dong 3: so cau thu cua doi Doi A (dong 2): co ky tu dieu khien \\xC2\\x85: \"2 "
       "\\xC2\\x85\""},
      {tep(2,
           "D\xC2\x9B"
           "A\x1B#T#H"),
       "dong 2: doi bong thu 1/2 (so doi bong o dong 1): co ky tu dieu khien \\xC2\\x9B: "
       "\"D\\xC2\\x9BA\\x1B\""},
      {tep(2,
           "D\x1B"
           "A\xC2\x9B#T#H"),
       "dong 2: doi bong thu 1/2 (so doi bong o dong 1): co ky tu dieu khien \\x1B: "
       "\"D\\x1BA\\xC2\\x9B\""},
      // A control in well-formed UTF-8 is one whatever else the line holds: a stray byte in the
      // text ignored after the weight, or a legacy letter before it.
      {tep(4, "A1#1#VN#d#h#v#70 \xFF \xC2\x9B[2J"),
       "dong 4: cau thu thu 1/2 cua doi Doi A (dong 2; so cau thu o dong 3): co ky tu dieu "
       "khien \\xC2\\x9B: \"70 \\xFF \\xC2\\x9B[2J\""},
      {tep(6,
           "Doi B#Tinh \xE0#HLV \xE2\x80\xAE"
           "B"),
       "dong 6: doi bong thu 2/2 (so doi bong o dong 1): co ky tu dieu khien \\xE2\\x80\\xAE: "
       "\"HLV \\xE2\\x80\\xAEB\""},
      // A letter typed for a digit, at its line and with its own hint.
      {tep(3, "1O"),
       "dong 3: so cau thu cua doi Doi A (dong 2): co chu cai lien sau chu so: \"1O\"; chu O "
       "thay cho so 0?"},
      {tep(4, "A1#1#VN#d#h#v#7O"),
       "dong 4: cau thu thu 1/2 cua doi Doi A (dong 2; so cau thu o dong 3): can nang co chu "
       "cai lien sau chu so: \"7O\"; chu O thay cho so 0?"},
      {tep(11, "d2#s#Doi B#Doi A#2#2l"),
       "dong 11: tran dau thu 2/2 (so tran dau o dong 9): ti so doi 2 co chu cai lien sau chu "
       "so: \"2l\"; chu l thay cho so 1?"},
      {tep(10, "d1#s#Doi A#Doi B#1I#0"),
       "dong 10: tran dau thu 1/2 (so tran dau o dong 9): ti so doi 1 co chu cai lien sau chu "
       "so: \"1I\"; chu I thay cho so 1?"},
      // A goal count typed as the letter alone; a score in one field, as on paper.
      {tep(10, "d1#s#Doi A#Doi B#O#0"),
       "dong 10: tran dau thu 1/2 (so tran dau o dong 9): ti so doi 1 la chu cai, khong phai chu "
       "so: \"O\"; chu O thay cho so 0?"},
      {tep(11, "d2#s#Doi B#Doi A#2#l"),
       "dong 11: tran dau thu 2/2 (so tran dau o dong 9): ti so doi 2 la chu cai, khong phai chu "
       "so: \"l\"; chu l thay cho so 1?"},
      {tep(10, "d1#s#Doi A#Doi B# 2 - 1 "),
       "dong 10: tran dau thu 1/2 (so tran dau o dong 9): co 4 dau #, can 5: \"d1#s#Doi A#Doi "
       "B# 2 - 1 \"; hai ti so cach nhau bang dau #, vi du 2#1"},
      {tep(10, "d1#s#Doi A#Doi B#2:1"),
       "dong 10: tran dau thu 1/2 (so tran dau o dong 9): co 4 dau #, can 5: \"d1#s#Doi A#Doi "
       "B#2:1\"; hai ti so cach nhau bang dau #, vi du 2#1"},
      // Text between the first goal count and its '#'.
      {tep(10, "d1#s#Doi A#Doi B#2-1#0"),
       "dong 10: tran dau thu 1/2 (so tran dau o dong 9): ti so doi 1 co chu thua truoc dau #: "
       "\"2-1\"; hai ti so cach nhau bang dau #, vi du 2#1"},
      {tep(10, "d1#s#Doi A#Doi B#1 x#0"),
       "dong 10: tran dau thu 1/2 (so tran dau o dong 9): ti so doi 1 co chu thua truoc dau #: "
       "\"1 x\"; hai ti so cach nhau bang dau #, vi du 2#1"},
      // A count line holding a character no one can see, named by its code point.
      {tep(9,
           "\xEF\xBB\xBF"
           "2"),
       "dong 9: so tran dau: co ky tu khong nhin thay <U+FEFF>: \"<U+FEFF>2\""},
      {tep(3, "2\xC2\xA0"),
       "dong 3: so cau thu cua doi Doi A (dong 2): co ky tu khong nhin thay <U+00A0>: "
       "\"2<U+00A0>\""},
      // Files saved in another form: UTF-32 with its mark or without, UTF-16 after the mark of
      // UTF-8 (saved twice).
      {std::string("\xFF\xFE\0\0"
                   "2\0\0\0\n\0\0\0",
                   12),
       "dong 1: file luu o dang UTF-32, can luu lai o dang UTF-8 (Save As, Encoding: UTF-8)"},
      {std::string("\0\0\0"
                   "2\0\0\0\n",
                   8),
       "dong 1: file luu o dang UTF-32, can luu lai o dang UTF-8 (Save As, Encoding: UTF-8)"},
      {std::string("\xEF\xBB\xBF\xFF\xFE"
                   "2\0\n\0",
                   9),
       "dong 1: file co dau BOM cua UTF-8 nhung phan sau luu o dang UTF-16, can luu lai o dang "
       "UTF-8 (Save As, Encoding: UTF-8)"},
      {std::string("\xEF\xBB\xBF"
                   "2\0\n\0",
                   7),
       "dong 1: file co dau BOM cua UTF-8 nhung phan sau luu o dang UTF-16, can luu lai o dang "
       "UTF-8 (Save As, Encoding: UTF-8)"},
      // Files saved in another form.
      {std::string("\xFF\xFE"
                   "2\0\r\0\n\0",
                   8),
       "dong 1: " + utf16},
      {std::string("\xFE\xFF\0"
                   "2\0\r\0\n",
                   8),
       "dong 1: " + utf16},
      {std::string("2\0\r\0\n\0"
                   "0\0\n\0",
                   10),
       "dong 1: " + utf16},
      {std::string("\0"
                   "2\0\r\0\n\0"
                   "0",
                   8),
       "dong 1: " + utf16},
      // An empty first line shows its NUL after the line feed (little-endian) or before it.
      {std::string("\n\0"
                   "0\0\n\0",
                   6),
       "dong 1: " + utf16},
      {std::string("\0\n\0"
                   "0\0\n",
                   6),
       "dong 1: " + utf16},
      // NUL bytes only: no text in any form, refused for its control bytes.
      {std::string(8, '\0'),
       "dong 1: so doi bong: co ky tu dieu khien \\x00: "
       "\"\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\""},
      {"1\rA#B#C\r0\r0\r",
       "dong 1: cac dong cua file chi ket thuc bang CR, can luu lai voi xuong dong LF hoac CR LF"},
      // With the one line end an editor adds at the end.
      {"1\rA#B#C\r0\r0\n",
       "dong 1: cac dong cua file chi ket thuc bang CR, can luu lai voi xuong dong LF hoac CR LF"},
      {"1\rA#B#C\r0\r0\r\n",
       "dong 1: cac dong cua file chi ket thuc bang CR, can luu lai voi xuong dong LF hoac CR LF"},
      // Each place a file can end early or hold a wrong line, in the smallest file that shows
      // it: the counts, a team, a squad count, a player, the match count, a match.
      {"", "dong 1: so doi bong: file da het"},
      {"\n \n", "dong 3: so doi bong: file da het"},
      {"hai\n", "dong 1: so doi bong: khong phai so nguyen: \"hai\""},
      {"-\n", "dong 1: so doi bong: khong phai so nguyen: \"-\""},
      {"2147483648\n", "dong 1: so doi bong: vuot qua 100: \"2147483648\""},
      {"-1\n0\n", "dong 1: so doi bong: la so am: \"-1\""},
      {"101\n", "dong 1: so doi bong: vuot qua 100: \"101\""},
      {"1\n",
       "dong 2: doi bong thu 1/1 (so doi bong o dong 1): file da het; so doi bong o dong 1 co "
       "dung khong?"},
      {"1\nDoi A#Tinh A\n",
       "dong 2: doi bong thu 1/1 (so doi bong o dong 1): co 1 dau #, can 2: \"Doi A#Tinh A\""},
      {"1\nA#B#C\n", "dong 3: so cau thu cua doi A (dong 2): file da het"},
      {"1\nA#B#C\nmot\n", "dong 3: so cau thu cua doi A (dong 2): khong phai so nguyen: \"mot\""},
      {"1\nA#B#C\n-2\n", "dong 3: so cau thu cua doi A (dong 2): la so am: \"-2\""},
      {"1\nA#B#C\n201\n", "dong 3: so cau thu cua doi A (dong 2): vuot qua 200: \"201\""},
      {"1\nA#B#C\n2\nP#1#VN#d#h#v#70\n",
       "dong 5: cau thu thu 2/2 cua doi A (dong 2; so cau thu o dong 3): file da het; so cau thu "
       "o dong 3 co dung khong?"},
      {"1\nA#B#C\n1\nP#1#VN#d#h#70\n",
       "dong 4: cau thu thu 1/1 cua doi A (dong 2; so cau thu o dong 3): co 5 dau #, can 6: "
       "\"P#1#VN#d#h#70\""},
      {"1\nA#B#C\n1\nP#1#VN#d#h#v#bay muoi\n",
       "dong 4: cau thu thu 1/1 cua doi A (dong 2; so cau thu o dong 3): can nang khong phai so "
       "nguyen: \"bay muoi\""},
      {"1\nA#B#C\n1\nP#1#VN#d#h#v#\n",
       "dong 4: cau thu thu 1/1 cua doi A (dong 2; so cau thu o dong 3): can nang khong phai so "
       "nguyen: \"\""},
      {"1\nA#B#C\n1\nP#1#VN#d#h#v#99999999999\n",
       "dong 4: cau thu thu 1/1 cua doi A (dong 2; so cau thu o dong 3): can nang ngoai khoang "
       "-2147483648..2147483647: \"99999999999\""},
      {"0\n", "dong 2: so tran dau: file da het"},
      {"0\nx\n", "dong 2: so tran dau: khong phai so nguyen: \"x\""},
      {"0\n-1\n", "dong 2: so tran dau: la so am: \"-1\""},
      {"0\n1\n",
       "dong 3: tran dau thu 1/1 (so tran dau o dong 2): file da het; so tran dau o dong 2 co "
       "dung khong?"},
      {"0\n1\nd#s#A#1\n",
       "dong 3: tran dau thu 1/1 (so tran dau o dong 2): co 3 dau #, can 5: \"d#s#A#1\""},
      {"0\n1\nd#s#A#B#x#1\n",
       "dong 3: tran dau thu 1/1 (so tran dau o dong 2): ti so doi 1 khong phai so nguyen: "
       "\"x\""},
      // Four '#' and a first goal count, but no '#' before the second.
      {"0\n1\nd#s#A#B#1 1\n",
       "dong 3: tran dau thu 1/1 (so tran dau o dong 2): co 4 dau #, can 5: \"d#s#A#B#1 1\""},
      {"0\n1\nd#s#A#B#1#\n",
       "dong 3: tran dau thu 1/1 (so tran dau o dong 2): ti so doi 2 khong phai so nguyen: "
       "\"\""},
      {"0\n1\nd#s#A#B#1#-3000000000\n",
       "dong 3: tran dau thu 1/1 (so tran dau o dong 2): ti so doi 2 ngoai khoang "
       "-2147483648..2147483647: \"-3000000000\""},
      // A line of only CR LF is blank: the file ends where the second match was expected.
      {"0\r\n2\r\nd#s#A#B#1#0\r\n\r\n",
       "dong 5: tran dau thu 2/2 (so tran dau o dong 2): file da het; so tran dau o dong 2 co "
       "dung khong?"},
      // A number with a decimal part, which its integer part would misread.
      {"2.0\n", "dong 1: so doi bong: co phan thap phan, can so nguyen: \"2.0\""},
      {"1\nA#B#C\n1\nP#1#VN#d#h#v#70.9\n",
       "dong 4: cau thu thu 1/1 cua doi A (dong 2; so cau thu o dong 3): can nang co phan thap "
       "phan, can so nguyen: \"70.9\""},
      {"1\nA#B#C\n1\nP#1#VN#d#h#v#70,5 kg\n",
       "dong 4: cau thu thu 1/1 cua doi A (dong 2; so cau thu o dong 3): can nang co phan thap "
       "phan, can so nguyen: \"70,5 kg\""},
      {"0\n1\nd#s#A#B#2,5#1\n",
       "dong 3: tran dau thu 1/1 (so tran dau o dong 2): ti so doi 1 co phan thap phan, can so "
       "nguyen: \"2,5\""},
      {"0\n1\nd#s#A#B#2#1.0\n",
       "dong 3: tran dau thu 1/1 (so tran dau o dong 2): ti so doi 2 co phan thap phan, can so "
       "nguyen: \"1.0\""},
      // A byte order mark is skipped at the very start only, and counts no line.
      {"\xEF\xBB\xBFhai\n", "dong 1: so doi bong: khong phai so nguyen: \"hai\""},
      {"\xEF\xBB\xBF\n1\n",
       "dong 3: doi bong thu 1/1 (so doi bong o dong 2): file da het; so doi bong o dong 2 co "
       "dung khong?"},
      {"\xEF\xBB\xBF\xEF\xBB\xBF"
       "0\n0\n",
       "dong 1: so doi bong: co ky tu khong nhin thay <U+FEFF>: \"<U+FEFF>0\""},
      // A control byte in any line read, the count lines too; a CR right before a line feed is
      // no part of the line, and blanks are spaces and tabs only.
      {"1\nEvil\x1b[2J\x1b]0;pwned\x07#T#H\n0\n0\n",
       "dong 2: doi bong thu 1/1 (so doi bong o dong 1): co ky tu dieu khien \\x1B: "
       "\"Evil\\x1B[2J\\x1B]0;pwned\\x07\""},
      {std::string("1\nA\0B#T#H\n0\n0\n", 15),
       "dong 2: doi bong thu 1/1 (so doi bong o dong 1): co ky tu dieu khien \\x00: "
       "\"A\\x00B\""},
      {"1\nA#B#C\n1\nP#1#VN#d#h#v\x7f#70\n",
       "dong 4: cau thu thu 1/1 cua doi A (dong 2; so cau thu o dong 3): co ky tu dieu khien "
       "\\x7F: \"v\\x7F\""},
      {"0\n1\nd#s#A#B#1#0\r\r\n",
       "dong 3: tran dau thu 1/1 (so tran dau o dong 2): co ky tu dieu khien \\x0D: \"0\\x0D\""},
      {"1\nA\rB#C#D\n0\n0\n",
       "dong 2: doi bong thu 1/1 (so doi bong o dong 1): co ky tu dieu khien \\x0D: "
       "\"A\\x0DB\""},
      {"1 doi\x1b\n", "dong 1: so doi bong: co ky tu dieu khien \\x1B: \"1 doi\\x1B\""},
      {"\v1\n", "dong 1: so doi bong: co ky tu dieu khien \\x0B: \"\\x0B1\""},
      {"1\n\f\nA#B#C\n0\n0\n",
       "dong 2: doi bong thu 1/1 (so doi bong o dong 1): co ky tu dieu khien \\x0C: \"\\x0C\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.noiDung));
    KeHoachNap keHoach;
    const auto loi = KiemTraGiaiDau::LapKeHoach(c.noiDung, {100, 200, 100}, &keHoach);
    ASSERT_TRUE(loi.has_value());
    EXPECT_EQ(c.loi, "dong " + std::to_string(loi->dong) + ": " + loi->lyDo);
  }
}

// A CR at the very end of the text ends the last line, as a CR LF would: the last number is
// read without it, in a file of CR LF lines or of LF lines, after a record or a count.
TEST(LapKeHoach, ACrAtTheVeryEndEndsTheLastLine) {
  for (const std::string noiDung : {"0\r\n1\r\nd#s#A#B#1#0\r", "0\n1\nd#s#A#B#1#0\r"}) {
    SCOPED_TRACE(testing::PrintToString(noiDung));
    KeHoachNap keHoach;
    ASSERT_FALSE(KiemTraGiaiDau::LapKeHoach(noiDung, {100, 200, 100}, &keHoach).has_value());
    ASSERT_EQ(1u, keHoach.tranDau.size());
    EXPECT_EQ("0", keHoach.tranDau[0].tiSoDoi2.Chu(noiDung));
  }
  KeHoachNap keHoach;
  ASSERT_FALSE(KiemTraGiaiDau::LapKeHoach("0\n0\r", {100, 200, 100}, &keHoach).has_value());
  // A blank last line that ends so is blank: the text ends before the match count.
  const auto loi = KiemTraGiaiDau::LapKeHoach("1\nA#B#C\n0\n \r", {100, 200, 100}, &keHoach);
  ASSERT_TRUE(loi.has_value());
  EXPECT_EQ("so tran dau: file da het", loi->lyDo);
}

// What is no mistake: a count with a word after it, one match too few declared (the extra line
// is never read), and characters that only look like controls: U+00A0, U+200B, U+202F, and a
// byte 0x80-0x9F on its own, such as CP1258's right quote "\x92".
TEST(LapKeHoach, LooksAlikeOfMistakesLoad) {
  struct {
    std::string noiDung;
    std::size_t soTran;
    const char* tenDoi;
  } cases[] = {
      {"1 doi\nDoi A#T#H\n0\n1\nd#s#A#B#1#0\nd#s#A#B#2#0\n", 1, "Doi A"},
      {"1\nDoi\xC2\xA0"
       "A\xE2\x80\x8B\xE2\x80\xAF#T#H\n0\n0\n",
       0,
       "Doi\xC2\xA0"
       "A\xE2\x80\x8B\xE2\x80\xAF"},
      {"1\nDoi \xE0 \x92#T#H\n0\n0\n", 0, "Doi \xE0 \x92"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.noiDung));
    KeHoachNap keHoach;
    ASSERT_FALSE(KiemTraGiaiDau::LapKeHoach(c.noiDung, {100, 200, 100}, &keHoach).has_value());
    ASSERT_EQ(1u, keHoach.doiBong.size());
    EXPECT_EQ(c.tenDoi, keHoach.doiBong[0].truong.Truong(c.noiDung, 0));
    EXPECT_EQ(c.soTran, keHoach.tranDau.size());
  }
}
