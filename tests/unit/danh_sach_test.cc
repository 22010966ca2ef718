// Choice 2: the listing built once and given to the console and to output.TXT, each under its
// own team-list title, and the console's listing whole even when the file cannot be written.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "he_thong_tep_bo_nho.h"
#include "tournament/QuanLyGiai.h"

namespace {

// One team of two players and one match.
constexpr char kGiaiDau[] =
    "1\n"
    "Doi A#Tinh A#HLV A\n"
    "2\n"
    "Cau thu A1#ID-A1#Viet Nam#12/05/99#1m75#Tien dao#70\n"
    "Cau thu A2#ID-A2#Viet Nam#03/11/98#1m80#Thu mon#75\n"
    "1\n"
    "10/03/21#San A#Doi A#Doi B#2#1\n";

constexpr char kTieuDeManHinh[] =
    "===================================================== THONG TIN DANH SACH DOI BONG "
    "======================================================\n";
constexpr char kTieuDeTep[] =
    "=================================================== THONG TIN DANH SACH DOI BONG "
    "========================================================\n";
// Everything after the team-list title.
constexpr char kPhanSau[] =
    "+---+-----------------+----------+---------------+---+-----------------+-------------+"
    "---------+----------+---------+----------+--------+\n"
    "|STT|TEN DOI BONG     |DIA PHUONG|HUAN LUYEN VIEN|STT|HO VA TEN        |SO CHUNG MINH|"
    "QUOC TICH|NGAY SINH |CHIEU CAO|VI TRI DAU|CAN NANG|\n"
    "+---+-----------------+----------+---------------+---+-----------------+-------------+"
    "---------+----------+---------+----------+--------+\n"
    "|1  |Doi A            |Tinh A    |HLV A          |1  |Cau thu A1       |ID-A1        |"
    "Viet Nam |12/05/99  |1m75     |Tien dao  |70      |\n"
    "|   |                 |          |               |2  |Cau thu A2       |ID-A2        |"
    "Viet Nam |03/11/98  |1m80     |Thu mon   |75      |\n"
    "+---+-----------------+----------+---------------+---+-----------------+-------------+"
    "---------+----------+---------+----------+--------+\n"
    "\n"
    "=========================== THONG TIN DANH SACH TRAN DAU ==========================\n"
    "+---+------------+------------+-------------------+-------------------+-----------+\n"
    "|STT|NGAY THI DAU|SAN THI DAU |TEN DOI BONG 1     |TEN DOI BONG 2     |TI SO 2 DOI|\n"
    "+---+------------+------------+-------------------+-------------------+-----------+\n"
    "|1  |10/03/21    |San A       |Doi A              |Doi B              |2:1        |\n"
    "+---+------------+------------+-------------------+-------------------+-----------+\n";
constexpr char kDaGhi[] = "Ghi danh sach doi bong va tran dau vao file output.txt thanh cong\n";
constexpr char kLoiGhi[] =
    "Ghi file output.txt khong thanh cong. Vui long kiem tra lai quyen ghi\n";

// A loaded tournament whose files are in memory.
class DanhSachTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(giai_->NapNoiDung(kGiaiDau).has_value()); }

  std::string BaoCao() { return heThong_.muc["output.TXT"].noiDung; }

  HeThongTepBoNho heThong_;
  std::unique_ptr<QuanLyGiai> giai_ =
      std::make_unique<QuanLyGiai>(heThong_, "GiaiDau.txt", "output.TXT");
};

TEST_F(DanhSachTest, ConsoleAndFileGetTheSameTablesUnderTheirOwnTitles) {
  std::ostringstream ra;
  std::ostringstream loiChuan;
  giai_->XuatVaGhiDanhSachCacDoiBongVaTranDau(ra, loiChuan);
  EXPECT_EQ(std::string(kTieuDeManHinh) + kPhanSau + kDaGhi, ra.str());
  EXPECT_EQ("", loiChuan.str());
  EXPECT_EQ(std::string(kTieuDeTep) + kPhanSau, BaoCao());
}

TEST_F(DanhSachTest, EachHalfAloneWritesItsOwnDestination) {
  std::ostringstream manHinh;
  giai_->XuatDanhSachCacDoiBongVaTranDau(manHinh);
  EXPECT_EQ(std::string(kTieuDeManHinh) + kPhanSau, manHinh.str());
  std::ostringstream tep;
  giai_->XuatDanhSachCacDoiBongVaTranDauVaoFile(tep);
  EXPECT_EQ(std::string(kTieuDeTep) + kPhanSau, tep.str());
  std::ostringstream ra;
  giai_->GhiDanhSachCacDoiBongVaTranDauVaoFile(ra, ra);
  EXPECT_EQ(kDaGhi, ra.str());
  EXPECT_EQ(std::string(kTieuDeTep) + kPhanSau, BaoCao());
}

// Whether the report is refused before its first byte (a folder in its place) or fails part
// way (the disk fills up), the console gets the whole listing, then the message, and the old
// report stays; standard error says which it was.
TEST_F(DanhSachTest, FailedReportStillListsWholeOnTheConsoleFirst) {
  for (const bool laThuMuc : {true, false}) {
    SCOPED_TRACE(laThuMuc ? "a folder in its place" : "the disk fills up");
    HeThongTepBoNho::Muc& baoCao = heThong_.muc["output.TXT"];
    baoCao.laTep = !laThuMuc;
    baoCao.noiDung = "bao cao cu\n";
    heThong_.conTrong = laThuMuc ? UINT64_MAX : 1000;
    std::ostringstream ra;
    std::ostringstream loiChuan;
    giai_->XuatVaGhiDanhSachCacDoiBongVaTranDau(ra, loiChuan);
    EXPECT_EQ(std::string(kTieuDeManHinh) + kPhanSau + kLoiGhi, ra.str());
    EXPECT_EQ(laThuMuc ? "Ly do: o ten do la mot thu muc, khong phai file\n"
                       : "Ly do: o dia khong con cho trong (hoac da het dung luong duoc dung)\n",
              loiChuan.str());
    EXPECT_EQ(!laThuMuc, heThong_.muc["output.TXT"].laTep);
    EXPECT_EQ("bao cao cu\n", BaoCao());
  }
}

}  // namespace
