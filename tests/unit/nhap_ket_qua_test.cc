// Adding a match by the conversation, on a file system in memory: the questions in their order,
// each wrong answer asked again with its reason, and the file written only once confirmed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/NhapKetQua.h"
#include "he_thong_tep_bo_nho.h"

namespace {

// Three teams, one with diacritics; one match, its year of four digits.
const std::string kGiai =
    "3\n"
    "10A1#Ha Noi#Thay Binh\n"
    "0\n"
    "Hòa Bình FC#Hoa Binh#Co Lan\n"
    "0\n"
    "10A3#Vinh#Thay Tam\n"
    "0\n"
    "1\n"
    "01/03/2024#San Lop#10A1#10A3#2#1\n";

// Passed in as today, so that Enter at the date question gives the same line on whatever day the
// tests run.
constexpr Ngay kHomNay{18, 12, 2026};

class NhapKetQuaTest : public ::testing::Test {
 protected:
  void SetUp() override { heThong_.muc["GiaiDau.txt"].noiDung = kGiai; }
  // Plays a whole conversation, one answer a line, and returns its result: 0 once the match is
  // written, 1 when nothing was. Output adds up in ra_ and loi_ over several calls, so a test that
  // calls this again empties the stream it checks.
  int Chay(const std::string& traLoi) {
    std::istringstream vao(traLoi);
    return NhapKetQua(heThong_, "GiaiDau.txt", kHomNay, vao, ra_, loi_);
  }
  std::string Tep() { return heThong_.muc["GiaiDau.txt"].noiDung; }
  // Looks with count, since operator[] would create the very entry whose absence is being tested.
  bool CoBanTruoc() const { return heThong_.muc.count("GiaiDau (ban truoc).txt") != 0; }

  HeThongTepBoNho heThong_;
  std::ostringstream ra_;
  std::ostringstream loi_;
};

// Worked by hand: 10A1 has 3 points and goals 2-1 from its win over 10A3, so a 3-3 draw takes it
// to 4 points and 5-4. Hòa Bình FC goes from nothing to 1 point and stays second.
TEST_F(NhapKetQuaTest, TheQuestionsInTheirOrderThenTheLineTheStandingsAndTheWrite) {
  // Team 2, team 1, Enter for today, Enter for the stadium of the match in the file, 3 goals each,
  // then c to confirm.
  EXPECT_EQ(0, Chay("2\n1\n\n\n3\n3\nc\n"));
  EXPECT_EQ(
      "Them mot tran dau vao file GiaiDau.txt. Cac doi bong:\n"
      "  1. 10A1\n"
      "  2. Hòa Bình FC\n"
      "  3. 10A3\n"
      "Doi 1 (so thu tu hoac ten):   -> \"Hòa Bình FC\"\n"
      "Doi 2 (so thu tu hoac ten):   -> \"10A1\"\n"
      "Ngay thi dau (Enter: hom nay, 18/12/2026): "
      "San thi dau (Enter: San Lop): "
      "So ban thang cua doi \"Hòa Bình FC\": "
      "So ban thang cua doi \"10A1\": \n"
      "Dong se them vao file GiaiDau.txt:\n"
      "  18/12/2026#San Lop#Hòa Bình FC#10A1#3#3\n"
      "Xep hang truoc -> sau khi them:\n"
      "  \"Hòa Bình FC\": hang 2 -> 2, tran 0 -> 1, thang 0 -> 0, hoa 0 -> 1, thua 0 -> 0, "
      "ban thang 0 -> 3, ban thua 0 -> 3, diem 0 -> 1\n"
      "  \"10A1\": hang 1 -> 1, tran 1 -> 2, thang 1 -> 1, hoa 0 -> 1, thua 0 -> 0, "
      "ban thang 2 -> 5, ban thua 1 -> 4, diem 3 -> 4\n"
      "Them tran nay vao file GiaiDau.txt? (c/k): "
      "Da ghi file GiaiDau.txt; ban truoc do duoc giu trong file \"GiaiDau (ban truoc).txt\" "
      "cung thu muc\n",
      ra_.str());
  EXPECT_EQ("", loi_.str());
  // Two changes only: the match count goes from 1 to 2, and the new line is added at the end with
  // a four-digit year like the line before it.
  EXPECT_EQ(
      "3\n10A1#Ha Noi#Thay Binh\n0\nHòa Bình FC#Hoa Binh#Co Lan\n0\n10A3#Vinh#Thay Tam\n0\n"
      "2\n"
      "01/03/2024#San Lop#10A1#10A3#2#1\n"
      "18/12/2026#San Lop#Hòa Bình FC#10A1#3#3\n",
      Tep());
  // The copy holds the file as it was before the write, byte for byte.
  EXPECT_EQ(kGiai, heThong_.muc["GiaiDau (ban truoc).txt"].noiDung);
}

// The standings before and after are those of the report modes: under the settings' groups and
// deductions, or the default rules, said, when the settings do not fit the file. Worked by hand:
// 10A1 and Hòa Bình FC are group A, their draw its first match (line 9 is between the groups),
// and 10A1 has 3 points taken.
TEST_F(NhapKetQuaTest, TheStandingsShownAreUnderTheSettingsRules) {
  // With its only match left out, 10A1 starts at 0 - 3 = -3 and the draw lifts it to -2, still
  // below Hòa Bình FC, which goes from 0 to 1.
  heThong_.muc["CaiDat.txt"].noiDung =
      "bang A: 10A1#Hòa Bình FC\nbang B: 10A3\ntru diem: 10A1#3#den muon\n";
  EXPECT_EQ(1, Chay("2\n1\n\n\n3\n3\nk\n"));
  EXPECT_NE(
      std::string::npos,
      ra_.str().find("Xep hang truoc -> sau khi them:\n"
                     "  \"Hòa Bình FC\": hang 1 -> 1, tran 0 -> 1, thang 0 -> 0, hoa 0 -> 1, "
                     "thua 0 -> 0, ban thang 0 -> 3, ban thua 0 -> 3, diem 0 -> 1\n"
                     "  \"10A1\": hang 2 -> 2, tran 0 -> 1, thang 0 -> 0, hoa 0 -> 1, thua 0 -> 0, "
                     "ban thang 0 -> 3, ban thua 0 -> 3, diem -3 -> -2\n"))
      << ra_.str();
  EXPECT_EQ("", loi_.str());

  // The first line is good and the second names a team that is not in the file. The settings are
  // dropped as a whole: below, 10A1 goes from 3 to 4 points, without the deduction of the good
  // line.
  heThong_.muc["CaiDat.txt"].noiDung = "tru diem: 10A1#3#x\ntru diem: 10A9#1#x\n";
  ra_.str("");
  EXPECT_EQ(1, Chay("2\n1\n\n\n3\n3\nk\n"));
  EXPECT_EQ(
      "Doc file CaiDat.txt khong thanh cong: dong 2: doi \"10A9\" khong co trong danh sach doi "
      "bong cua file giai dau\n"
      "Xep hang truoc -> sau khi them theo luat mac dinh\n",
      loi_.str());
  EXPECT_NE(std::string::npos, ra_.str().find("diem 3 -> 4\n")) << ra_.str();
}

// Answering k to a suggested name asks for the team again. Answering c takes the suggestion, which
// must still pass the later check: 10a3 becomes 10A3, and is then refused for being team 1
// already.
TEST_F(NhapKetQuaTest, AnAnswerThatIsNotValidIsAskedAgainWithTheReason) {
  EXPECT_EQ(1, Chay("0\n9\n\nxyz\nhoa binh fc\nk\n3\n"  // team 1
                    "10a3\nc\n10A1\n"                   // team 2: the same, then another
                    "31/02/24\nhom qua\n5/3/24\n"       // date
                    "San#B\nS\xE2n B\n  San B  \n"      // stadium
                    "-1\n2.5\n99999999999\n2\n007\n"    // goals
                    "x\nk\n"));
  const std::string ra = ra_.str();
  const char* lyDo[] = {
      "Doi 1 (so thu tu hoac ten): Khong co doi so 0; go so tu 1 den 3\n",
      "Doi 1 (so thu tu hoac ten): Khong co doi so 9; go so tu 1 den 3\n",
      "Doi 1 (so thu tu hoac ten): Vui long go so thu tu hoac ten doi\n",
      "Doi 1 (so thu tu hoac ten): Khong co doi nao ten \"xyz\" trong danh sach; go so thu tu "
      "hoac ten nhu trong danh sach\n",
      "Khong co doi \"hoa binh fc\". Co phai doi \"Hòa Bình FC\"? (c/k): Vui long go lai so thu "
      "tu hoac ten doi\n",
      "Doi 1 (so thu tu hoac ten):   -> \"10A3\"\n",
      "Khong co doi \"10a3\". Co phai doi \"10A3\"? (c/k): Doi 2 phai khac doi 1 (\"10A3\")\n",
      "Doi 2 (so thu tu hoac ten):   -> \"10A1\"\n",
      "Ngay \"31/02/24\" khong dung: khong co ngay nay tren lich\n",
      "Ngay \"hom qua\" khong dung: can viet ngay/thang/nam, vi du 05/03/24 hoac 05/03/2024\n",
      "San thi dau (Enter: San Lop): Ten san khong duoc co dau #\n",
      "San thi dau (Enter: San Lop): Ten san co byte \\xE2 khong phai UTF-8 (bang ma cu?); hay "
      "go lai\n",
      "So ban thang cua doi \"10A3\": So ban thang phai la so nguyen tu 0 tro len, vi du 2\n"
      "So ban thang cua doi \"10A3\": So ban thang phai la so nguyen tu 0 tro len, vi du 2\n"
      "So ban thang cua doi \"10A3\": So ban thang \"99999999999\" qua lon\n"
      "So ban thang cua doi \"10A3\": So ban thang cua doi \"10A1\": \n",
      // The date in the file's style, the stadium without its blanks, 007 as 7.
      "  05/03/2024#San B#10A3#10A1#2#7\n",
      "(c/k): Vui long go c (co) hoac k (khong)\n",
      "Them tran nay vao file GiaiDau.txt? (c/k): Khong ghi gi vao file GiaiDau.txt\n",
  };
  // Each search starts where the last text was found, so the texts must come in this order. One
  // that is missing leaves the position alone, and the rest are still looked for.
  std::size_t viTri = 0;
  for (const char* dong : lyDo) {
    const std::size_t thay = ra.find(dong, viTri);
    EXPECT_NE(std::string::npos, thay) << "not in order: " << dong << "\n" << ra;
    if (thay != std::string::npos) viTri = thay;
  }
  EXPECT_EQ(kGiai, Tep());
  EXPECT_FALSE(CoBanTruoc());
}

// Day and pair of teams decide, not the text or the score: 1/3/24 with 10A3 first and 0-0 matches
// the 2-1 of 01/03/2024. It is a notice and not a refusal, as the question still follows.
TEST_F(NhapKetQuaTest, TheSameMatchAlreadyInTheFileIsShownBeforeTheConfirmation) {
  // The same day written otherwise, the teams the other way round.
  EXPECT_EQ(1, Chay("10A3\n1\n1/3/24\n\n0\n0\nk\n"));
  EXPECT_NE(std::string::npos, ra_.str().find("Chu y: dong 9 da co tran cung ngay, cung hai doi: "
                                              "\"01/03/2024#San Lop#10A1#10A3#2#1\"\n"
                                              "Them tran nay vao file GiaiDau.txt? (c/k): "))
      << ra_.str();
  // Another day: nothing said.
  ra_.str("");
  EXPECT_EQ(1, Chay("10A3\n1\n2/3/24\n\n0\n0\nk\n"));
  EXPECT_EQ(std::string::npos, ra_.str().find("Chu y")) << ra_.str();
}

// The capital eth (U+00D0) looks the same as the capital D with a stroke (U+0110) but is another
// letter, so the name is offered as a question and not taken silently.
TEST_F(NhapKetQuaTest, AnEthTypedForDWithAStrokeIsOfferedTheListedName) {
  heThong_.muc["GiaiDau.txt"].noiDung =
      "2\n\u0110\u00E0 N\u1EB5ng#Da Nang#Thay An\n0\n10A1#Ha Noi#Thay Binh\n0\n0\n";
  // The input ends at the suggestion, so only the question is checked and not the result.
  Chay("\u00D0\u00E0 N\u1EB5ng\n");
  EXPECT_NE(std::string::npos, ra_.str().find("Khong co doi \"\u00D0\u00E0 N\u1EB5ng\". Co phai "
                                              "doi \"\u0110\u00E0 N\u1EB5ng\"? (c/k): "))
      << ra_.str();
}

TEST_F(NhapKetQuaTest, ANameTypedInAnotherUnicodeFormIsTheListedOneWrittenAsListed) {
  // Each o and i is followed by a combining grave accent (CC 80). The literal is split because the
  // a after \x80 would be read as one more hex digit.
  EXPECT_EQ(0, Chay("Ho\xCC\x80"
                    "a Bi\xCC\x80nh FC\n10A3\n\n\n0\n0\nc\n"));
  EXPECT_EQ(std::string::npos, ra_.str().find("Co phai doi"));
  EXPECT_EQ(
      "3\n10A1#Ha Noi#Thay Binh\n0\nHòa Bình FC#Hoa Binh#Co Lan\n0\n10A3#Vinh#Thay Tam\n0\n"
      "2\n"
      "01/03/2024#San Lop#10A1#10A3#2#1\n"
      "18/12/2026#San Lop#Hòa Bình FC#10A3#0#0\n",
      Tep());
}

// Cut off at the first question, at the date, at the confirmation, and after a wrong answer to it.
// An empty line is an answer, Enter, but the end of input is not, and it never counts as a yes.
TEST_F(NhapKetQuaTest, TheEndOfInputBeforeTheConfirmationWritesNothing) {
  for (const char* traLoi : {"", "1\n2\n", "1\n2\n\n\n1\n1\n", "1\n2\n\n\n1\n1\nx\n"}) {
    SCOPED_TRACE(traLoi);
    ra_.str("");
    EXPECT_EQ(1, Chay(traLoi));
    EXPECT_NE(std::string::npos,
              ra_.str().find("\nHet du lieu vao truoc khi xac nhan. Khong ghi gi vao file "
                             "GiaiDau.txt\n"));
    EXPECT_EQ(kGiai, Tep());
    EXPECT_FALSE(CoBanTruoc());
  }
}

// Two teams, A and B, and `soTran` matches between them.
std::string GiaiCo(int soTran) {
  // The match count stands on a line of its own after the two teams without players, where the
  // long season's test below replaces it.
  std::string giai = "2\nA#x#y\n0\nB#x#y\n0\n" + std::to_string(soTran) + "\n";
  for (int i = 0; i < soTran; ++i) giai += "01/01/24#S#A#B#1#0\n";
  return giai;
}

// The 100 matches of the first case are a full file for choice 1: one more and the menu could no
// longer load it.
TEST_F(NhapKetQuaTest, AFileThatCannotTakeAMatchIsRefusedBeforeAnyQuestion) {
  const std::string day = GiaiCo(100);
  const struct {
    std::string noiDung;
    const char* loi;
  } cases[] = {
      {day, "File GiaiDau.txt da co 100 tran dau, so tran toi da: khong them duoc tran nao nua\n"},
      {"1\nA#x#y\n0\n0\n",
       "File GiaiDau.txt co it hon hai doi bong: chua co tran dau nao de them\n"},
      {"2\nA#x#y\n0\n", "Doc file GiaiDau.txt khong thanh cong: dong 4: doi bong thu 2/2"},
  };
  for (const auto& c : cases) {
    heThong_.muc["GiaiDau.txt"].noiDung = c.noiDung;
    ra_.str("");
    loi_.str("");
    // A complete set of answers ending in c, so a file that was let through would be changed and
    // the check of its text would fail.
    EXPECT_EQ(1, Chay("1\n2\n\n\n1\n1\nc\n"));
    EXPECT_EQ("", ra_.str());
    // Found at 0: the message must begin with this text, and the third case gives only the start
    // of its reason.
    EXPECT_EQ(0u, loi_.str().find(c.loi)) << loi_.str();
    EXPECT_EQ(c.noiDung, Tep());
  }
}

// A file choice 1 reads is kept one it reads (above); a longer season, which only the report
// modes read, may grow.
TEST_F(NhapKetQuaTest, ALongSeasonTakesAMatchPastTheMenusCapacity) {
  // 150 is already over the 100 that choice 1 takes, so there is nothing to keep loadable and the
  // match is accepted.
  heThong_.muc["GiaiDau.txt"].noiDung = GiaiCo(150);
  EXPECT_EQ(0, Chay("1\n2\n01/02/24\n\n1\n1\nc\n")) << loi_.str();
  std::string sau = GiaiCo(150);
  // The line ends on both sides keep the replacement to the count line; both texts are 5
  // characters long.
  sau.replace(sau.find("\n150\n"), 5, "\n151\n");
  EXPECT_EQ(sau + "01/02/24#S#A#B#1#1\n", Tep());
}

}  // namespace
