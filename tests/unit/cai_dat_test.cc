// The settings file: what each key gives, the form of the text (BOM, CR LF, comments, blanks,
// case), each refusal with its line, and the file beside the tournament file that may be absent.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "he_thong_tep_bo_nho.h"
#include "tournament/CaiDat.h"

namespace {

using TrangThai = CaiDat::KetQuaTai::TrangThai;

// Every field of `c`, one a line, to compare whole.
std::string MoTa(const CaiDat& c) {
  std::string ra = "ten: " + (c.tenGiai ? "[" + *c.tenGiai + "]" : std::string("-")) + "\n";
  ra += "du lieu: " + std::to_string(static_cast<int>(c.duLieuCaNhan)) + "\n";
  ra += "xep hang: " + std::to_string(static_cast<int>(c.luat.thuTu)) + "\n";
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
      {"ten giai: A\rB\n", 1, "dong cai dat: co ky tu dieu khien \\x0D: \"ten giai: A\\x0DB\""},
      {"ten giai: Gi\xE1i\n", 1,
       "dong cai dat: khong phai UTF-8: \"ten giai: Gi\\xE1i\"; luu lai file o dang UTF-8"},
      {"\xFF\xFEt\0e\0", 1,
       "file luu o dang UTF-16, can luu lai o dang UTF-8 (Save As, Encoding: UTF-8)"},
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

class CaiDatTaiTest : public ::testing::Test {
 protected:
  std::string Loi(const CaiDat::KetQuaTai& ketQua) {
    std::ostringstream ra;
    EXPECT_EQ(!ketQua.DungDuoc(), CaiDat::GhiLoi(ketQua, ra));
    return ra.str();
  }

  HeThongTepBoNho heThong_;
};

TEST_F(CaiDatTaiTest, BesideTheTournamentFileAndOptional) {
  EXPECT_EQ("CaiDat.txt", CaiDat::DuongDan("GiaiDau.txt"));
  EXPECT_EQ("giai/10/CaiDat.txt", CaiDat::DuongDan("giai/10/khoi10.txt"));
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
  EXPECT_EQ(
      "Mo file giai/CaiDat.txt khong thanh cong: co the la mot thu muc, hoac khong co quyen doc "
      "file do\n",
      Loi(ketQua));

  heThong_.muc["giai/CaiDat.txt"].laTep = true;
  heThong_.muc["giai/CaiDat.txt"].noiDung = std::string(CaiDat::kKichThuocToiDa + 1, '#');
  ketQua = CaiDat::Tai(heThong_, "giai/GiaiDau.txt");
  EXPECT_EQ(TrangThai::kQuaLon, ketQua.trangThai);
  EXPECT_EQ("Doc file giai/CaiDat.txt khong thanh cong: dong 1: file lon hon 1 MiB\n", Loi(ketQua));
}

}  // namespace
