// giaidau --recount on a file system in memory: the changes shown, the confirmation, and what is
// written (or not) after each answer.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/DemLaiTep.h"
#include "he_thong_tep_bo_nho.h"

namespace {

// The squad count says 2 for one player, the match count 1 for two matches.
constexpr char kSai[] =
    "1\n10A1#Ha Noi#Thay Binh\n2\nNguyen An#SO-1#VN#01/02/08#1m70#Thu mon#60\n"
    "1\n01/09/23#San A#10A1#10A1#2#1\n02/09/23#San A#10A1#10A1#0#0\n";
constexpr char kDung[] =
    "1\n10A1#Ha Noi#Thay Binh\n1\nNguyen An#SO-1#VN#01/02/08#1m70#Thu mon#60\n"
    "2\n01/09/23#San A#10A1#10A1#2#1\n02/09/23#San A#10A1#10A1#0#0\n";

// Each test gets a new instance, so the file system and both streams start empty. Within one test
// they persist from run to run.
class DemLaiTepTest : public ::testing::Test {
 protected:
  // Runs the recount once on the given text with the answers queued as standard input, and returns
  // its exit status. The file's content is replaced and both streams are emptied first, so a test
  // may call it repeatedly and compare only the last run's messages; other entries of the file
  // system stay.
  int Chay(const std::string& noiDung, const std::string& traLoi, bool chiXem = false) {
    heThong_.muc["GiaiDau.txt"].noiDung = noiDung;
    ra_.str("");
    loi_.str("");
    std::istringstream vao(traLoi);
    return DemLaiTep(heThong_, "GiaiDau.txt", vao, ra_, loi_, chiXem);
  }
  std::string Tep() { return heThong_.muc["GiaiDau.txt"].noiDung; }
  // Looks the name up with count, because indexing could create the very entry whose absence is
  // being tested.
  bool CoBanTruoc() const { return heThong_.muc.count("GiaiDau (ban truoc).txt") != 0; }

  HeThongTepBoNho heThong_;
  std::ostringstream ra_;
  std::ostringstream loi_;
};

TEST_F(DemLaiTepTest, EachChangeIsShownAndWrittenOnceConfirmed) {
  // Only the single letter is accepted: "co" brings the hint and the question again, then "c"
  // confirms.
  EXPECT_EQ(0, Chay(kSai, "co\nc\n"));
  // The typed answers are not echoed into this stream, so each reply follows its prompt on the
  // same line.
  EXPECT_EQ(
      "Dem lai cac dong so dem cua file GiaiDau.txt:\n"
      "dong 3: so cau thu cua doi 10A1: 2 -> 1\n"
      "dong 5: so tran dau: 1 -> 2\n"
      "Ghi cac thay doi tren vao file GiaiDau.txt? (c/k): Vui long go c (co) hoac k (khong)\n"
      "Ghi cac thay doi tren vao file GiaiDau.txt? (c/k): "
      "Da ghi file GiaiDau.txt; ban truoc do duoc giu trong file \"GiaiDau (ban truoc).txt\" "
      "cung thu muc\n",
      ra_.str());
  EXPECT_EQ(kDung, Tep());
  EXPECT_EQ(kSai, heThong_.muc["GiaiDau (ban truoc).txt"].noiDung);
}

TEST_F(DemLaiTepTest, ThroughALinkThePreviousVersionIsBesideTheTargetAndSaidSo) {
  // Chay is not used here, since it would put the text under the link's own name instead of in the
  // target.
  heThong_.lienKet["GiaiDau.txt"] = "lop/giai.txt";
  heThong_.muc["lop/giai.txt"].noiDung = kSai;
  std::istringstream vao("c\n");
  EXPECT_EQ(0, DemLaiTep(heThong_, "GiaiDau.txt", vao, ra_, loi_));
  EXPECT_NE(std::string::npos,
            ra_.str().find("Da ghi file GiaiDau.txt; ban truoc do duoc giu trong file "
                           "\"lop/giai (ban truoc).txt\"\n"))
      << ra_.str();
  EXPECT_EQ(kDung, heThong_.muc["lop/giai.txt"].noiDung);
  EXPECT_EQ(kSai, heThong_.muc["lop/giai (ban truoc).txt"].noiDung);
}

TEST_F(DemLaiTepTest, DeclinedOrEndedOrOnlyShownWritesNothing) {
  EXPECT_EQ(1, Chay(kSai, "k\n"));
  EXPECT_NE(std::string::npos, ra_.str().find("(c/k): Khong sua gi file GiaiDau.txt\n"));
  EXPECT_EQ(1, Chay(kSai, ""));
  EXPECT_NE(std::string::npos, ra_.str().find("(c/k): \nHet du lieu vao truoc khi xac nhan. "
                                              "Khong sua gi file GiaiDau.txt\n"));
  // A "c" is waiting in the input, yet show-only mode must neither ask nor write. It returns 0
  // when there are changes to show.
  EXPECT_EQ(0, Chay(kSai, "c\n", true));
  EXPECT_EQ(std::string::npos, ra_.str().find("(c/k)"));
  EXPECT_NE(std::string::npos, ra_.str().find("dong 5: so tran dau: 1 -> 2\n"));
  EXPECT_EQ(kSai, Tep());
  // Chay never removes an entry, so this one check covers all three runs above.
  EXPECT_FALSE(CoBanTruoc());
}

TEST_F(DemLaiTepTest, NothingToRecountOrNothingPlainIsSaidAndTheFileLeftAsItIs) {
  EXPECT_EQ(0, Chay(kDung, "c\n"));
  EXPECT_EQ("Cac dong so dem cua file GiaiDau.txt da dung. Khong sua gi file GiaiDau.txt\n",
            ra_.str());
  // With the counts already right, show-only mode returns 1, where the ordinary run just above
  // returned 0.
  EXPECT_EQ(1, Chay(kDung, "", true));

  // Text after the matches that is no match is the file's own, as the load leaves it.
  EXPECT_EQ(0, Chay("1\n10A1#Ha Noi#Thay Binh\n0\n0\nx#y\n", "c\n"));
  // Position 0 means the output starts with this sentence.
  EXPECT_EQ(0u, ra_.str().find("Cac dong so dem cua file GiaiDau.txt da dung.")) << ra_.str();

  EXPECT_EQ(1, Chay("1\nA#B#C\n1\nAn#1#VN#01/01/08#1m7#HV#sau muoi\n0\n", "c\n"));
  EXPECT_EQ(
      "Cac dong so dem cua file GiaiDau.txt da dung. Khong sua gi file GiaiDau.txt\n"
      "File van khong doc duoc vi loi khac: dong 4: cau thu thu 1/1 cua doi A (dong 2; so "
      "cau thu o dong 3): can nang khong phai so nguyen: \"sau muoi\"\n",
      ra_.str());

  EXPECT_EQ(1, Chay("1\nGiai lop 10\n10A1#Ha Noi#Thay Binh\n0\n0\n", "c\n"));
  EXPECT_EQ(
      "Khong dem lai duoc file GiaiDau.txt: dong 2: khong biet la dong gi: khong co dau #, "
      "khong bat dau bang so: \"Giai lop 10\"; dong doi bong co 2 dau #, cau thu 6, tran "
      "dau 5; dong so dem la mot so\n"
      "Khong sua gi file GiaiDau.txt\n",
      ra_.str());
  EXPECT_FALSE(CoBanTruoc());
}

TEST_F(DemLaiTepTest, AFileChangedWhileTheAnswerWasAwaitedIsNotWritten) {
  // The hook changes the file during the call, after its text was read, standing in for another
  // program that saves meanwhile.
  heThong_.khiKhoa = [this] { heThong_.muc["GiaiDau.txt"].noiDung += "\n"; };
  EXPECT_EQ(1, Chay(kSai, "c\n"));
  EXPECT_EQ(
      "Khong ghi duoc file GiaiDau.txt: file da bi sua hoac xoa tu luc doc (co the do mot chuong "
      "trinh khac luu); hay chay lai de lam tren noi dung moi; chua ghi gi\n",
      loi_.str());
  // The other program's newline is still there: its version was not overwritten.
  EXPECT_EQ(std::string(kSai) + "\n", Tep());
  EXPECT_FALSE(CoBanTruoc());
}

// The system's reason, where it gives one, in place of a guess.
TEST_F(DemLaiTepTest, AFailedWriteSaysWhy) {
  const struct {
    const char* ten;
    // A plain function pointer, so the lambdas capture nothing and receive the file system as an
    // argument.
    void (*hong)(HeThongTepBoNho* h);
    const char* loi;
  } cases[] = {
      {"disk full", [](HeThongTepBoNho* h) { h->conTrong = 0; },
       "Khong ghi duoc file GiaiDau.txt: khong giu duoc ban truoc vao file "
       "\"GiaiDau (ban truoc).txt\": o dia khong con cho trong (hoac da het dung luong duoc "
       "dung); file GiaiDau.txt van giu nguyen nhu truoc\n"},
      {"read-only file", [](HeThongTepBoNho* h) { h->muc["GiaiDau.txt"].chiDoc = true; },
       "Khong ghi duoc file GiaiDau.txt: khong co quyen ghi file hoac thu muc do (hoac o dia chi "
       "cho doc); file GiaiDau.txt van giu nguyen nhu truoc\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ten);
    // A new file system for each case, so that the full disk of the first does not also fail the
    // second.
    heThong_ = HeThongTepBoNho();
    heThong_.muc["GiaiDau.txt"].noiDung = kSai;
    // Applied after the content is set, so the failure hits a file that already holds kSai.
    c.hong(&heThong_);
    ra_.str("");
    loi_.str("");
    std::istringstream vao("c\n");
    EXPECT_EQ(1, DemLaiTep(heThong_, "GiaiDau.txt", vao, ra_, loi_));
    // The full disk already stops the copy of the previous version, so that message names the
    // copy; the read-only case names just the file itself.
    EXPECT_EQ(c.loi, loi_.str());
    EXPECT_EQ(kSai, Tep());
  }
}

}  // namespace
