// Loading the text of GiaiDau.txt into the tournament: what is read, what is refused, and that
// a refused file leaves the tournament untouched.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "giai_dau_mau.h"
#include "he_thong_tep_bo_nho.h"
#include "tournament/QuanLyGiai.h"

namespace {

std::string DanhSach(const QuanLyGiai& giai) {
  std::ostringstream ra;
  giai.XuatDanhSachCacDoiBongVaTranDau(ra);
  return ra.str();
}

std::string TimCauThu(const QuanLyGiai& giai, const std::string& ten) {
  std::istringstream vao("\n" + ten + "\n");
  std::ostringstream ra, loiChuan;
  giai.TimKiemTheoTenCauThu(vao, ra, loiChuan);
  return ra.str();
}

class NapTest : public ::testing::Test {
 protected:
  std::unique_ptr<QuanLyGiai> giai_ = GiaiKhongTep();
};

TEST_F(NapTest, SampleLoadsTeamsPlayersAndMatches) {
  ASSERT_FALSE(giai_->NapNoiDung(kGiaiDauMau).has_value());
  EXPECT_EQ(2, giai_->getSoDoiBong());
  EXPECT_EQ(2, giai_->getSoTranDau());
  EXPECT_EQ(
      "Nhap ten cau thu can tim: \n"
      "=== Thong tin cau thu can tim ===\n"
      "Ho ten: Cau thu A1\n"
      "So chung minh: 000000001\n"
      "Quoc tich: Viet Nam\n"
      "Ngay sinh: 01/01/00\n"
      "Chieu cao: 1m75\n"
      "Vi tri thi dau: Tien dao\n"
      "Cau nang: 72 kg\n",
      TimCauThu(*giai_, "Cau thu A1"));
  std::ostringstream diem;
  giai_->ThongKeTheoCanNangTren70kg(diem);
  // 72 and 80 of 72, 68, 80.
  EXPECT_NE(std::string::npos, diem.str().find("la: 66.6667 %\n"));
}

TEST_F(NapTest, LineEndVariantsAndBlankLinesLoadTheSame) {
  ASSERT_FALSE(giai_->NapNoiDung(kGiaiDauMau).has_value());
  const std::string mongDoi = DanhSach(*giai_);

  std::string khongXuongDong = kGiaiDauMau;
  khongXuongDong.pop_back();
  std::string crlf;
  for (char c : std::string(kGiaiDauMau)) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  std::string dongTrong = kGiaiDauMau;
  for (std::size_t i = dongTrong.find('\n'); i != std::string::npos;
       i = dongTrong.find('\n', i + 4)) {
    dongTrong.insert(i + 1, " \t\n");
  }
  const std::string bienThe[] = {khongXuongDong, crlf, "\n\n" + dongTrong,
                                 std::string(kGiaiDauMau) + "rac sau tran cuoi\n#"};
  for (const std::string& noiDung : bienThe) {
    SCOPED_TRACE(noiDung);
    auto khac = GiaiKhongTep();
    ASSERT_FALSE(khac->NapNoiDung(noiDung).has_value());
    EXPECT_EQ(mongDoi, DanhSach(*khac));
  }
}

TEST_F(NapTest, FieldsKeepTheirSpacesAndExtraTextIsIgnored) {
  ASSERT_FALSE(giai_
                   ->NapNoiDung("+1 doi\n"
                                "Doi A # Tinh A #HLV A#B\n"
                                "\t1 nguoi\n"
                                " Cau thu #x#y#z#w#v# 72 kg\n"
                                "1\n"
                                "d#s#Ha Noi FC#Hai Phong FC#2 \t# -1 ban\n")
                   .has_value());
  EXPECT_EQ(
      "===================================================== THONG TIN DANH SACH DOI BONG "
      "======================================================\n"
      "+---+-----------------+----------+---------------+---+-----------------+-------------+"
      "---------+----------+---------+----------+--------+\n"
      "|STT|TEN DOI BONG     |DIA PHUONG|HUAN LUYEN VIEN|STT|HO VA TEN        |SO CHUNG MINH|"
      "QUOC TICH|NGAY SINH |CHIEU CAO|VI TRI DAU|CAN NANG|\n"
      "+---+-----------------+----------+---------------+---+-----------------+-------------+"
      "---------+----------+---------+----------+--------+\n"
      "|1  |Doi A            | Tinh A   |HLV A#B        |1  | Cau thu         |x            |"
      "y        |z         |w        |v         |72      |\n"
      "+---+-----------------+----------+---------------+---+-----------------+-------------+"
      "---------+----------+---------+----------+--------+\n"
      "\n"
      "=========================== THONG TIN DANH SACH TRAN DAU ==========================\n"
      "+---+------------+------------+-------------------+-------------------+-----------+\n"
      "|STT|NGAY THI DAU|SAN THI DAU |TEN DOI BONG 1     |TEN DOI BONG 2     |TI SO 2 DOI|\n"
      "+---+------------+------------+-------------------+-------------------+-----------+\n"
      "|1  |d           |s           |Ha Noi FC          |Hai Phong FC       |2:-1       |\n"
      "+---+------------+------------+-------------------+-------------------+-----------+\n",
      DanhSach(*giai_));
}

TEST_F(NapTest, CapacitiesAreAcceptedAndOneMoreIsRefused) {
  const std::string cauThu = "P#1#VN#01/01/00#1m70#Thu mon#71\n";
  auto tep = [&](int soDoi, int soCauThu, int soTran) {
    std::string noiDung = std::to_string(soDoi) + "\n";
    for (int i = 0; i < soDoi; ++i) {
      noiDung += "Doi#Tinh#HLV\n" + std::to_string(soCauThu) + "\n";
      for (int j = 0; j < soCauThu; ++j) noiDung += cauThu;
    }
    noiDung += std::to_string(soTran) + "\n";
    for (int k = 0; k < soTran; ++k) noiDung += "d#s#A#B#1#0\n";
    return noiDung;
  };
  ASSERT_FALSE(giai_->NapNoiDung(tep(100, 200, 100)).has_value());
  EXPECT_EQ(100, giai_->getSoDoiBong());
  EXPECT_EQ(100, giai_->getSoTranDau());
  std::ostringstream tiLe;
  giai_->ThongKeTheoCanNangTren70kg(tiLe);
  EXPECT_NE(std::string::npos, tiLe.str().find("la: 100 %\n"));

  struct {
    int soDoi, soCauThu, soTran;
    const char* loi;
  } cases[] = {
      {101, 0, 0,
       "Doc file GiaiDau.txt khong thanh cong: dong 1: so doi bong: vuot qua 100: \"101\""},
      {1, 201, 0,
       "Doc file GiaiDau.txt khong thanh cong: dong 3: so cau thu cua doi Doi (dong 2): vuot qua "
       "200: \"201\""},
      {0, 0, 101,
       "Doc file GiaiDau.txt khong thanh cong: dong 2: so tran dau: vuot qua 100: \"101\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loi);
    const auto loi = giai_->NapNoiDung(tep(c.soDoi, c.soCauThu, c.soTran));
    ASSERT_TRUE(loi.has_value());
    EXPECT_EQ(c.loi, "Doc file GiaiDau.txt khong thanh cong: dong " + std::to_string(loi->dong) +
                         ": " + loi->lyDo);
    EXPECT_EQ(100, giai_->getSoDoiBong());
  }
}

// A refused file changes nothing, wherever it is refused: at each kind of line, after whole
// records were read, or before any line for the whole file's form. Each file is loaded over the
// sample, which must come through untouched, and into a tournament with nothing in use, which
// must stay empty. The reason of each refusal, whole, is in kiem_tra_giai_dau_test.cc.
TEST_F(NapTest, RefusedFileChangesNothing) {
  const std::string biTuChoi[] = {
      "hai\n",
      "1\nDoi A#Tinh A\n",
      "1\nA#B#C\n201\n",
      "1\nA#B#C\n2\nP#1#VN#d#h#v#70\n",
      "1\nA#B#C\n1\nP#1#VN#d#h#v#70.9\n",
      "0\n-1\n",
      "0\n1\nd#s#A#B#1#-3000000000\n",
      "0\r\n2\r\nd#s#A#B#1#0\r\n\r\n",
      "1\nEvil\x1b[2J\x1b]0;pwned\x07#T#H\n0\n0\n",
      std::string("\xFF\xFE"
                  "2\0\r\0\n\0",
                  8),
      "1\rA#B#C\r0\r0\r",
  };
  ASSERT_FALSE(giai_->NapNoiDung(kGiaiDauMau).has_value());
  const std::string truoc = DanhSach(*giai_);
  const auto trong = GiaiKhongTep();
  const std::string truocTrong = DanhSach(*trong);
  for (const std::string& noiDung : biTuChoi) {
    SCOPED_TRACE(::testing::PrintToString(noiDung));
    for (QuanLyGiai* giai : {giai_.get(), trong.get()}) {
      const bool laMau = giai == giai_.get();
      SCOPED_TRACE(laMau ? "over the sample" : "into an empty tournament");
      ASSERT_TRUE(giai->NapNoiDung(noiDung).has_value());
      EXPECT_EQ(laMau ? truoc : truocTrong, DanhSach(*giai));
      EXPECT_EQ(laMau ? 2 : 0, giai->getSoDoiBong());
      EXPECT_EQ(laMau ? 2 : 0, giai->getSoTranDau());
    }
  }
}

// A file refused into an empty tournament after whole teams were read: none of them is found
// by a search, and a good file loaded next shows only itself.
TEST_F(NapTest, WhatARefusedFirstLoadReadStaysOutOfUse) {
  const std::optional<LoiDoc> loi = giai_->NapNoiDung(
      "2\n"
      "Doi X#Tinh X#HLV X\n"
      "3\n"
      "Cau thu X1#1#VN#d#h#v#70\n"
      "Cau thu X2#2#VN#d#h#v#71\n"
      "Cau thu X3#3#VN#d#h#v#72\n"
      "Doi Y#Tinh Y\n");
  ASSERT_TRUE(loi.has_value());
  EXPECT_EQ(7, loi->dong);
  EXPECT_EQ(0, giai_->getSoDoiBong());
  EXPECT_EQ(
      "Nhap ten cau thu can tim: \n"
      "==>Khong co cau thu nao co ten Cau thu X1 can tim trong danh sach\n",
      TimCauThu(*giai_, "Cau thu X1"));

  ASSERT_FALSE(giai_->NapNoiDung("1\nDoi A#Tinh A#HLV A\n1\nCau thu A1#1#VN#d#h#v#60\n0\n"));
  EXPECT_EQ(1, giai_->getSoDoiBong());
  EXPECT_EQ(
      "Nhap ten cau thu can tim: \n"
      "==>Khong co cau thu nao co ten Cau thu X2 can tim trong danh sach\n",
      TimCauThu(*giai_, "Cau thu X2"));
  const std::string danhSach = DanhSach(*giai_);
  EXPECT_NE(std::string::npos,
            danhSach.find("|1  |Doi A            |Tinh A    |HLV A          |1  |Cau thu A1       "
                          "|1            |VN       |d         |h        |v         |60      |\n"));
  EXPECT_EQ(std::string::npos, danhSach.find("X"));
}

// What the rules for hostile files leave loading: the text after a number that ends its line,
// however it starts;
// a byte order mark at the start; tabs in a field; a bad byte after the last declared match.
TEST_F(NapTest, HarmlessOdditiesStillLoad) {
  struct {
    const char* noiDung;
    const char* hang;  // the first player's row, or the first match's
  } cases[] = {
      {"1\nA#B#C\n1\nP#1#VN#d#h#v#72.kg\n0\n", "|P                |1            |"},
      {"1\nA#B#C\n1\nP#1#VN#d#h#v#72 .5\n0\n", "|v         |72      |"},
      {"0\n1\nd#s#A#B#2 #1 . 5\n", "|2:1        |"},
      {"\xEF\xBB\xBF"
       "0\r\n1\r\nd#s#A#B#3#1\r\n",
       "|d           |s           |A     "},
      {"1\nA#B#C\n1\nP\tQ#1#VN#d#h#v#70\n0\n", "|P\tQ              |"},
      {"0\n1\nd#s#A#B#4#0\n\x1b[2J\x07\n", "|4:0        |"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.noiDung);
    auto giai = GiaiKhongTep();
    ASSERT_FALSE(giai->NapNoiDung(c.noiDung).has_value());
    EXPECT_NE(std::string::npos, DanhSach(*giai).find(c.hang)) << DanhSach(*giai);
  }
}

// A refused file changes nothing whatever is in use: teams without matches, or matches without
// teams. The files are refused after whole records were read.
TEST_F(NapTest, RefusedLoadKeepsTeamsWithoutMatchesAndMatchesWithoutTeams) {
  const char* const dangDung[] = {
      "1\nDoi A#Tinh A#HLV A\n1\nCau thu A1#1#VN#d#h#v#72\n0\n",
      "0\n2\nd1#s1#Ha Noi FC#Hai Phong FC#2#1\nd2#s2#Hai Phong FC#Ha Noi FC#0#3\n",
  };
  const char* const biTuChoi[] = {
      "2\nDoi X#Tinh X#HLV X\n1\nCau thu X1#9#VN#d#h#v#99\n"
      "Doi Y#Tinh Y#HLV Y\n0\n2\nd#s#X#Y#1#1\nd#s#X#Y#1\n",
      "1\nDoi X#Tinh X#HLV X\n2\nCau thu X1#9#VN#d#h#v#99\nCau thu X2#9\n",
      "0\n2\nd#s#X#Y#1#1\n",
  };
  for (const char* truoc : dangDung) {
    SCOPED_TRACE(truoc);
    for (const char* tep : biTuChoi) {
      SCOPED_TRACE(tep);
      auto giai = GiaiKhongTep();
      ASSERT_FALSE(giai->NapNoiDung(truoc).has_value());
      const std::string danhSach = DanhSach(*giai);
      const std::int32_t soDoi = giai->getSoDoiBong();
      const std::int32_t soTran = giai->getSoTranDau();
      ASSERT_TRUE(giai->NapNoiDung(tep).has_value());
      EXPECT_EQ(danhSach, DanhSach(*giai));
      EXPECT_EQ(soDoi, giai->getSoDoiBong());
      EXPECT_EQ(soTran, giai->getSoTranDau());
    }
  }
}

TEST_F(NapTest, ReloadReplacesEverythingInUse) {
  ASSERT_FALSE(giai_->NapNoiDung(kGiaiDauMau).has_value());
  ASSERT_FALSE(giai_->NapNoiDung("1\nDoi C#Tinh C#HLV C\n0\n0\n").has_value());
  EXPECT_EQ(1, giai_->getSoDoiBong());
  EXPECT_EQ(0, giai_->getSoTranDau());
  EXPECT_EQ(
      "Nhap ten cau thu can tim: \n"
      "==>Khong co cau thu nao co ten Cau thu A1 can tim trong danh sach\n",
      TimCauThu(*giai_, "Cau thu A1"));
}

// Choice 1 reads its file through the file access it was given: one in memory.
class NapTuFileTest : public ::testing::Test {
 protected:
  HeThongTepBoNho heThong_;
  std::unique_ptr<QuanLyGiai> giai_ =
      std::make_unique<QuanLyGiai>(heThong_, "GiaiDau.txt", "output.TXT");
};

// Choice 1 again after a load that succeeded: a refused file leaves the data in use, and the
// refusal's line ends by saying so. Not after a first load, which had nothing to keep; the open
// failure is a fixed message of its own.
TEST_F(NapTuFileTest, RefusedReloadSaysTheDataInUseStays) {
  const struct {
    const char* tep;  // nullptr: no GiaiDau.txt
    const char* dong;
  } buoc[] = {
      {"0\nx\n",
       "Doc file GiaiDau.txt khong thanh cong: dong 2: so tran dau: khong phai so nguyen: \"x\"\n"},
      {kGiaiDauMau,
       "Da thuc hien doc thong tin doi bong va tran dau tu file GiaiDau.txt thanh cong\n"},
      {"0\nx\n",
       "Doc file GiaiDau.txt khong thanh cong: dong 2: so tran dau: khong phai so nguyen: \"x\"; "
       "du lieu dang dung van giu nguyen\n"},
      {nullptr, "Mo file GiaiDau.txt khong thanh cong. Vui long kiem tra lai duong dan\n"},
      {"abc\n",
       "Doc file GiaiDau.txt khong thanh cong: dong 1: so doi bong: khong phai so nguyen: "
       "\"abc\"; du lieu dang dung van giu nguyen\n"},
  };
  auto mau = GiaiKhongTep();
  ASSERT_FALSE(mau->NapNoiDung(kGiaiDauMau).has_value());
  for (const auto& b : buoc) {
    SCOPED_TRACE(b.tep == nullptr ? "no file" : b.tep);
    heThong_.muc.erase("GiaiDau.txt");
    if (b.tep != nullptr) heThong_.muc["GiaiDau.txt"].noiDung = b.tep;
    std::ostringstream ra;
    std::ostringstream loiChuan;
    giai_->NhapDanhSachDoiBongVaTranDauTuFile(ra, loiChuan);
    EXPECT_EQ(b.dong, ra.str());
  }
  EXPECT_EQ(DanhSach(*mau), DanhSach(*giai_));
}

}  // namespace
