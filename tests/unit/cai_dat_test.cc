// The settings file: what each key gives, the form of the text (BOM, CR LF, comments, blanks,
// case), each refusal with its line, and the file beside the tournament file that may be absent.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "he_thong_tep_bo_nho.h"
#include "text/HienThi.h"
#include "tournament/CaiDat.h"

namespace {

using TrangThai = CaiDat::KetQuaTai::TrangThai;

// Every field of `c`, one a line, to compare whole.
std::string MoTa(const CaiDat& c) {
  // An absent name prints as "-" and a present one in brackets, so an unset name differs from an
  // empty one, and a blank left at the start of a name would show up as "[ Giai 10]".
  std::string ra = "ten: " + (c.tenGiai ? "[" + *c.tenGiai + "]" : std::string("-")) + "\n";
  // The enumerators are printed by number, so the expected texts below rest on their values:
  // "hien" gives 1 where the default gives 0, and the rankings "hieu so", "hieu so roi doi dau"
  // and "doi dau" give 0, 1 and 2. Renumbering either enum changes what these cases expect.
  ra += "du lieu: " + std::to_string(static_cast<int>(c.duLieuCaNhan)) + "\n";
  ra += "xep hang: " + std::to_string(static_cast<int>(c.luat.thuTu)) + "\n";
  // Groups and deductions print in the order the vectors hold them, with the line they came from,
  // so a reader that sorted them or miscounted lines would fail the comparison.
  for (const LuatGiai::Bang& b : c.luat.bang) {
    ra += "bang [" + b.ten + "] dong " + std::to_string(b.dong) + ":";
    for (const std::string& d : b.doi) ra += " [" + d + "]";
    ra += "\n";
  }
  for (const LuatGiai::TruDiem& t : c.luat.truDiem) {
    ra += "tru [" + t.doi + "] " + std::to_string(t.diem) + " [" + t.lyDo + "] dong " +
          std::to_string(t.dong) + "\n";
  }
  return ra;
}

// What MoTa prints is compared whole, so a key missing from a text is checked to keep its default.
// In the second case the blanks around '#' are dropped, and a deduction splits at its first two
// '#' alone: "10A5 # 1 # đến muộn # lần hai" gives the team 10A5, 1 point and the reason "đến muộn
// # lần hai".
TEST(CaiDat, ReadsEachKey) {
  const struct {
    const char* tenCase;
    const char* noiDung;
    const char* caiDat;
  } cases[] = {
      {"empty: the defaults", "", "ten: -\ndu lieu: 0\nxep hang: 0\n"},
      {"every key once, groups and deductions in file order",
       "ten giai: Giải bóng đá khối 10 – 2026\n"
       "du lieu ca nhan: hien\n"
       "xep hang: hieu so roi doi dau\n"
       "bang A: 10A1#10A2#10A3\n"
       "bang B: 10A4 # 10A5\n"
       "tru diem: 10A2#3#đá cầu thủ không đăng ký\n"
       "tru diem: 10A5 # 1 # đến muộn # lần hai\n",
       "ten: [Giải bóng đá khối 10 – 2026]\ndu lieu: 1\nxep hang: 1\n"
       "bang [A] dong 4: [10A1] [10A2] [10A3]\n"
       "bang [B] dong 5: [10A4] [10A5]\n"
       "tru [10A2] 3 [đá cầu thủ không đăng ký] dong 6\n"
       "tru [10A5] 1 [đến muộn # lần hai] dong 7\n"},
      {"a BOM, CR LF, comments, blank lines and a last line without its end",
       "\xEF\xBB\xBF# Cai dat cua giai\r\n\r\n  \t \r\n   # ten giai: khong phai\r\n"
       "ten giai:  Giai 10  \r\nxep hang: doi dau",
       "ten: [Giai 10]\ndu lieu: 0\nxep hang: 2\n"},
      {"keys and listed values in any case and spacing; a name keeps its case and a ':' of its own",
       "  Ten   GIAI\t: Giai: mua xuan\nDu Lieu Ca Nhan:AN\nXEP HANG :  Hieu   So\n"
       "BANG  Nhom 1 : X#Y\n",
       "ten: [Giai: mua xuan]\ndu lieu: 0\nxep hang: 0\nbang [Nhom 1] dong 4: [X] [Y]\n"},
      {"a group of one team", "bang C: 10A9\n",
       "ten: -\ndu lieu: 0\nxep hang: 0\nbang [C] dong 1: [10A9]\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tenCase);
    CaiDat caiDat;
    const std::optional<LoiDoc> loi = CaiDat::Doc(c.noiDung, &caiDat);
    EXPECT_FALSE(loi.has_value()) << (loi ? loi->lyDo : "");
    EXPECT_EQ(c.caiDat, MoTa(caiDat));
  }
}

TEST(CaiDat, RefusesTheFirstLineItDoesNotUnderstand) {
  const struct {
    const char* noiDung;
    std::int64_t dong;
    // Compared in full, wording included. Points take digits alone: "+3", "-3" and "1.5" are
    // refused, and so is 2147483648, one past the largest signed 32-bit integer.
    const char* lyDo;
  } cases[] = {
      {"# ok\nten giai Giai 10\n", 2,
       "dong cai dat: thieu dau : giua khoa va gia tri: \"ten giai Giai 10\"; moi dong co dang "
       "\"khoa: gia tri\", vi du \"ten giai: Giai bong da khoi 10\""},
      {"ten doi: X\n", 1,
       "dong cai dat: khong co khoa nay: \"ten doi\"; cac khoa (viet khong dau): ten giai, du lieu "
       "ca nhan, xep hang, bang <ten bang>, tru diem"},
      {"tên giải: X\n", 1,
       "dong cai dat: khong co khoa nay: \"tên giải\"; cac khoa (viet khong dau): ten giai, du "
       "lieu "
       "ca nhan, xep hang, bang <ten bang>, tru diem"},
      {"ten giai: A\n\nTen Giai: B\n", 3,
       "khoa \"Ten Giai\": da co o dong 1, chi duoc ghi mot lan: \"Ten Giai: B\""},
      {"bang A: X#Y\nbang a: Z\n", 2,
       "khoa \"bang a\": da co o dong 1, chi duoc ghi mot lan: \"bang a: Z\""},
      {"xep hang: doi dau\nxep hang: doi dau\n", 2,
       "khoa \"xep hang\": da co o dong 1, chi duoc ghi mot lan: \"xep hang: doi dau\""},
      {"ten giai:   \t\n", 1, "khoa \"ten giai\": thieu gia tri: \"ten giai:   \\t\""},
      {"tru diem:\n", 1, "khoa \"tru diem\": thieu gia tri: \"tru diem:\""},
      {"du lieu ca nhan: co\n", 1,
       "khoa \"du lieu ca nhan\": gia tri khong hop le: \"co\"; chon mot trong: an, hien"},
      {"du lieu ca nhan: hiện\n", 1,
       "khoa \"du lieu ca nhan\": gia tri khong hop le: \"hiện\"; chon mot trong: an, hien"},
      {"xep hang: gd\n", 1,
       "khoa \"xep hang\": gia tri khong hop le: \"gd\"; chon mot trong: hieu so, hieu so roi doi "
       "dau, doi dau"},
      {"bang: X#Y\n", 1,
       "khoa \"bang\": thieu ten bang: \"bang: X#Y\"; vi du \"bang A: 10A1#10A2#10A3\""},
      {"bang A: X##Y\n", 1,
       "khoa \"bang A\": co ten doi rong: \"X##Y\"; cac doi cach nhau bang dau #, vi du "
       "\"10A1#10A2#10A3\""},
      {"bang A: X# \n", 1,
       "khoa \"bang A\": co ten doi rong: \"X#\"; cac doi cach nhau bang dau #, vi du "
       "\"10A1#10A2#10A3\""},
      {"tru diem: 10A1#3\n", 1,
       "khoa \"tru diem\": co 1 dau #, can 2: \"10A1#3\"; dang \"doi#so diem#ly do\", vi du "
       "\"10A1#3#bo cuoc\""},
      {"tru diem: 10A1 3 bo cuoc\n", 1,
       "khoa \"tru diem\": co 0 dau #, can 2: \"10A1 3 bo cuoc\"; dang \"doi#so diem#ly do\", vi "
       "du \"10A1#3#bo cuoc\""},
      {"tru diem:  #3#bo cuoc\n", 1,
       "khoa \"tru diem\": ten doi rong: \"#3#bo cuoc\"; dang \"doi#so diem#ly do\", vi du "
       "\"10A1#3#bo cuoc\""},
      {"tru diem: 10A1#0#x\n", 1,
       "khoa \"tru diem\": so diem phai la so nguyen lon hon 0: \"0\"; dang \"doi#so diem#ly "
       "do\", vi du \"10A1#3#bo cuoc\""},
      {"tru diem: 10A1#-3#x\n", 1,
       "khoa \"tru diem\": so diem phai la so nguyen lon hon 0: \"-3\"; dang \"doi#so diem#ly "
       "do\", vi du \"10A1#3#bo cuoc\""},
      {"tru diem: 10A1#+3#x\n", 1,
       "khoa \"tru diem\": so diem phai la so nguyen lon hon 0: \"+3\"; dang \"doi#so diem#ly "
       "do\", vi du \"10A1#3#bo cuoc\""},
      {"tru diem: 10A1#1.5#x\n", 1,
       "khoa \"tru diem\": so diem phai la so nguyen lon hon 0: \"1.5\"; dang \"doi#so diem#ly "
       "do\", vi du \"10A1#3#bo cuoc\""},
      {"tru diem: 10A1#2147483648#x\n", 1,
       "khoa \"tru diem\": so diem phai la so nguyen lon hon 0: \"2147483648\"; dang \"doi#so "
       "diem#ly do\", vi du \"10A1#3#bo cuoc\""},
      {"tru diem: 10A1#3# \n", 1,
       "khoa \"tru diem\": thieu ly do: \"10A1#3#\"; dang \"doi#so diem#ly do\", vi du "
       "\"10A1#3#bo cuoc\""},
      // Caught before the line is read: even in a comment.
      {"ten giai: A\n# \x01\n", 2, "dong cai dat: co ky tu dieu khien \\x01: \"# \\x01\""},
      {"ten giai: A\rB\nxep hang: doi dau\n", 1,
       "dong cai dat: co ky tu dieu khien \\x0D: \"ten giai: A\\x0DB\""},
      {"ten giai: Gi\xE1i\n", 1,
       "dong cai dat: khong phai UTF-8: \"ten giai: Gi\\xE1i\"; luu lai file o dang UTF-8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.noiDung);
    CaiDat caiDat;
    const std::optional<LoiDoc> loi = CaiDat::Doc(c.noiDung, &caiDat);
    ASSERT_TRUE(loi.has_value());
    EXPECT_EQ(c.dong, loi->dong);
    EXPECT_EQ(c.lyDo, loi->lyDo);
  }
}

// The one check of a name for the settings and --title: what a chat text or a terminal would
// show wrongly, or a line it would break.
TEST(CaiDat, ATournamentNameIsOneVisibleLineOfLimitedLength) {
  // The limit counts characters, not bytes. With 'ả' taking three bytes in UTF-8 this text is well
  // past 200 bytes, yet at 40 * 5 = 200 characters it is still accepted; the first case below adds
  // one 'x' and gets 201. It also ends in a blank, which matters to the count further down.
  std::string dai;
  for (int i = 0; i < 40; ++i) dai += "Giải ";  // 200 characters, 240 bytes
  EXPECT_EQ(std::nullopt, CaiDat::LoiTenGiai(dai));
  EXPECT_EQ(std::nullopt, CaiDat::LoiTenGiai("Giải bóng đá khối 10 – 2026 🏆"));
  // Some literals are cut in two because a hex escape takes as many hex digits as follow it: in
  // "\xAE" "ai" the 'a' would otherwise join the escape. A control character is named by its
  // bytes, as \xC2\x85, and an unseen one or a line separator by its code point, as <U+200B>. A
  // name with two faults reports the first: U+202E, before the \x07 after it.
  const struct {
    std::string ten;
    std::string loi;
  } cases[] = {
      {dai + "x", "dai 201 ky tu, toi da 200"},
      {"Gi\xE1i", "khong phai UTF-8"},
      {"\xFF\xFEG", "khong phai UTF-8"},
      {"Gi\xE2\x80\xAE"
       "ai\x07",
       "co ky tu dieu khien \\xE2\\x80\\xAE"},
      {"Giai\x07", "co ky tu dieu khien \\x07"},
      {"Giai \x1B[2J", "co ky tu dieu khien \\x1B"},
      {"Giai\n10", "co ky tu dieu khien \\x0A"},
      {"Giai\t10", "co ky tu dieu khien \\t"},
      {"Giai\xC2\x85", "co ky tu dieu khien \\xC2\\x85"},
      {"Giai\xE2\x80\xA8"
       "10",
       "co ky tu xuong dong <U+2028>"},
      {"Giai\xE2\x80\xA9"
       "10",
       "co ky tu xuong dong <U+2029>"},
      {"\xE2\x80\x8FGiai", "co ky tu khong nhin thay <U+200F>"},
      {"Giai\xE2\x80\x8E", "co ky tu khong nhin thay <U+200E>"},
      {"\xEF\xBB\xBFGiai", "co ky tu khong nhin thay <U+FEFF>"},
      {"Gi\xE2\x80\x8B"
       "ai",
       "co ky tu khong nhin thay <U+200B>"},
      {"Giai\xC2\xA0"
       "10",
       "co ky tu khong nhin thay <U+00A0>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(hienthi::GiaTri(c.ten));
    EXPECT_EQ(std::optional<std::string>(c.loi), CaiDat::LoiTenGiai(c.ten));
  }

  // In the settings, with its line.
  CaiDat caiDat;
  std::optional<LoiDoc> loi = CaiDat::Doc(
      "# ten\nten giai: Gi\xE2\x80\x8B"
      "ai 10\n",
      &caiDat);
  ASSERT_TRUE(loi.has_value());
  EXPECT_EQ(2, loi->dong);
  EXPECT_EQ("khoa \"ten giai\": co ky tu khong nhin thay <U+200B>: \"Gi<U+200B>ai 10\"", loi->lyDo);
  // Doc drops the blanks around a value before measuring it: dai twice is 400 characters ending in
  // a blank, so 399 are counted.
  loi = CaiDat::Doc("ten giai: " + dai + dai, &caiDat);
  ASSERT_TRUE(loi.has_value());
  EXPECT_EQ(1, loi->dong);
  // rfind from position 0 can match at the start alone, so this is a prefix test; the rest of the
  // message, which quotes the long name, is left unchecked.
  EXPECT_EQ(0u, loi->lyDo.rfind("khoa \"ten giai\": dai 399 ky tu, toi da 200: \"Giải ", 0))
      << loi->lyDo;
}

// Named as the tournament file's are, by the same rule.
TEST(CaiDat, NamesAnotherEncodingOrCrOnlyLineEnds) {
  constexpr std::string_view kUtf16 =
      "file luu o dang UTF-16, can luu lai o dang UTF-8 (Save As, Encoding: UTF-8)";
  constexpr std::string_view kUtf32 =
      "file luu o dang UTF-32, can luu lai o dang UTF-8 (Save As, Encoding: UTF-8)";
  // The views carry explicit lengths because the texts hold NUL bytes, where a plain literal would
  // end. FF FE 00 00 opens with the two bytes of the UTF-16 mark but must be named UTF-32. The
  // last text has a single LF, at its very end, and still counts as ended by CR, while "ten giai:
  // A\rB\nxep hang: doi dau\n" in the refusals above is reported as a stray control character.
  const struct {
    std::string_view noiDung;
    std::string_view lyDo;
  } cases[] = {
      {std::string_view("\xFF\xFEt\0e\0", 6), kUtf16},
      {std::string_view("\xFE\xFF\0t\0e", 6), kUtf16},
      {std::string_view("t\0e\0n\0 \0g\0", 10), kUtf16},
      {std::string_view("\0t\0e\0n", 6), kUtf16},
      {std::string_view("\xFF\xFE\0\0t\0\0\0", 8), kUtf32},
      {std::string_view("\0\0\xFE\xFF\0\0\0t", 8), kUtf32},
      {std::string_view("t\0\0\0e\0\0\0", 8), kUtf32},
      {std::string_view("\xEF\xBB\xBF\xFF\xFEt\0e\0", 9),
       "file co dau BOM cua UTF-8 nhung phan sau luu o dang UTF-16, can luu lai o dang UTF-8 "
       "(Save As, Encoding: UTF-8)"},
      {"ten giai: A\rxep hang: doi dau\r",
       "cac dong cua file chi ket thuc bang CR, can luu lai voi xuong dong LF hoac CR LF"},
      {"ten giai: A\rxep hang: doi dau\r\n",
       "cac dong cua file chi ket thuc bang CR, can luu lai voi xuong dong LF hoac CR LF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(hienthi::GiaTri(c.noiDung));
    CaiDat caiDat;
    const std::optional<LoiDoc> loi = CaiDat::Doc(c.noiDung, &caiDat);
    ASSERT_TRUE(loi.has_value());
    EXPECT_EQ(1, loi->dong);
    EXPECT_EQ(c.lyDo, loi->lyDo);
  }
}

// One line a group is no reason to be slow: each key given once is looked up, not searched for.
TEST(CaiDat, AFileOfManyGroupsIsReadAtOnce) {
  std::string noiDung;
  std::int64_t soDong = 0;
  // A pass adds 8 bytes and the digits of the number, so the 32 spare bytes hold the last pass and
  // the repeated key after the loop, and the text stays within the size limit. At 1 MiB that makes
  // over 80,000 groups; comparing each key with those before it would take over three billion
  // comparisons.
  while (noiDung.size() + 32 < CaiDat::kKichThuocToiDa) {
    (noiDung += "bang ") += std::to_string(soDong++);
    noiDung += ":a\n";
  }
  noiDung += "bang 0: b\n";
  CaiDat caiDat;
  const auto batDau = std::chrono::steady_clock::now();
  const std::optional<LoiDoc> loi = CaiDat::Doc(noiDung, &caiDat);
  EXPECT_LT(std::chrono::steady_clock::now() - batDau, std::chrono::seconds(1));
  ASSERT_TRUE(loi.has_value());
  // soDong has gone up once per group line, so it equals the number of lines before the repeat.
  EXPECT_EQ(soDong + 1, loi->dong);
  EXPECT_EQ("khoa \"bang 0\": da co o dong 1, chi duoc ghi mot lan: \"bang 0: b\"", loi->lyDo);
}

// Runs CaiDat::Tai against an in-memory file system in place of the disk. Googletest builds a new
// fixture for each test, so entries put in heThong_ stay within one test, where later steps build
// on earlier ones.
class CaiDatTaiTest : public ::testing::Test {
 protected:
  // Returns what GhiLoi prints for ketQua, and checks on the way that GhiLoi returns true exactly
  // when DungDuoc is false, so the two signals cannot drift apart unnoticed.
  std::string Loi(const CaiDat::KetQuaTai& ketQua) {
    std::ostringstream ra;
    EXPECT_EQ(!ketQua.DungDuoc(), CaiDat::GhiLoi(ketQua, ra));
    return ra.str();
  }

  HeThongTepBoNho heThong_;
};

TEST_F(CaiDatTaiTest, BesideTheTournamentFileAndOptional) {
  // The folder comes from the tournament file, and that file's own name plays no part: khoi10.txt
  // gets the same CaiDat.txt that GiaiDau.txt would.
  EXPECT_EQ("CaiDat.txt", CaiDat::DuongDan("GiaiDau.txt"));
  EXPECT_EQ("giai/10/CaiDat.txt", CaiDat::DuongDan("giai/10/khoi10.txt"));
  // The last part of the path decides, in any letter case, so a file x below a folder called
  // CaiDat.txt is no settings file.
  EXPECT_TRUE(CaiDat::LaTepCaiDat("giai/caidat.TXT"));
  EXPECT_FALSE(CaiDat::LaTepCaiDat("CaiDat.txt.bak"));
  EXPECT_FALSE(CaiDat::LaTepCaiDat("CaiDat.txt/x"));

  CaiDat::KetQuaTai ketQua = CaiDat::Tai(heThong_, "giai/GiaiDau.txt");
  EXPECT_EQ(TrangThai::kKhongCo, ketQua.trangThai);
  EXPECT_EQ("", Loi(ketQua));
  EXPECT_FALSE(ketQua.caiDat.tenGiai.has_value());

  heThong_.muc["giai/CaiDat.txt"].noiDung = "ten giai: Giai 10\n";
  ketQua = CaiDat::Tai(heThong_, "giai/GiaiDau.txt");
  EXPECT_EQ(TrangThai::kDaDoc, ketQua.trangThai);
  EXPECT_EQ("", Loi(ketQua));
  EXPECT_EQ("Giai 10", ketQua.caiDat.tenGiai.value_or(""));
}

TEST_F(CaiDatTaiTest, WhatCannotBeUsedIsSaidWithTheFileAndItsLine) {
  // The folder part joined to the current folder with the system's separator.
#ifdef _WIN32
  const std::string thuMuc = "\"/lop/10A1\\giai\"";
#else
  const std::string thuMuc = "\"/lop/10A1/giai\"";
#endif
  heThong_.muc["giai/CaiDat.txt"].noiDung = "ten giai: A\nmau ao: do\n";
  CaiDat::KetQuaTai ketQua = CaiDat::Tai(heThong_, "giai/GiaiDau.txt");
  EXPECT_EQ(TrangThai::kLoi, ketQua.trangThai);
  EXPECT_FALSE(ketQua.caiDat.tenGiai.has_value());
  EXPECT_EQ(
      "Doc file giai/CaiDat.txt khong thanh cong: dong 2: dong cai dat: khong co khoa nay: \"mau "
      "ao\"; cac khoa (viet khong dau): ten giai, du lieu ca nhan, xep hang, bang <ten bang>, tru "
      "diem\n",
      Loi(ketQua));

  heThong_.muc["giai/CaiDat.txt"].laTep = false;
  ketQua = CaiDat::Tai(heThong_, "giai/GiaiDau.txt");
  EXPECT_EQ(TrangThai::kKhongMoDuoc, ketQua.trangThai);
  EXPECT_EQ("Mo file giai/CaiDat.txt khong thanh cong\nCaiDat.txt trong thu muc " + thuMuc +
                " la mot thu muc, khong phai file\n",
            Loi(ketQua));

  // Something there all the same, named as it is.
  heThong_.muc.erase("giai/CaiDat.txt");
  heThong_.muc["giai/GiaiDau.txt"].noiDung = "0\n0\n";
  // The link's target has no entry here. A dangling link must come out as kKhongMoDuoc, not as the
  // harmless kKhongCo, or the settings would be ignored without a word.
  heThong_.lienKet["giai/CaiDat.txt"] = "giai/cu/CaiDat.txt";
  ketQua = CaiDat::Tai(heThong_, "giai/GiaiDau.txt");
  EXPECT_EQ(TrangThai::kKhongMoDuoc, ketQua.trangThai);
  EXPECT_EQ("Mo file giai/CaiDat.txt khong thanh cong\nCaiDat.txt trong thu muc " + thuMuc +
                " la mot loi tat (lien ket) hong: file no tro toi khong con\n",
            Loi(ketQua));
  heThong_.lienKet.clear();

  heThong_.muc["giai/CaiDat.txt"].laTep = true;
  // One byte over the limit, and made of '#' so that the text itself would read as one comment
  // line: size is the sole ground to refuse it.
  heThong_.muc["giai/CaiDat.txt"].noiDung = std::string(CaiDat::kKichThuocToiDa + 1, '#');
  ketQua = CaiDat::Tai(heThong_, "giai/GiaiDau.txt");
  EXPECT_EQ(TrangThai::kQuaLon, ketQua.trangThai);
  EXPECT_EQ("Doc file giai/CaiDat.txt khong thanh cong: dong 1: file lon hon 1 MiB\n", Loi(ketQua));
}

}  // namespace
