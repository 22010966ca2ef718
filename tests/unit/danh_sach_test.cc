// Choice 2: the listing built once and given to the console and to output.TXT, each under its
// own team-list title, and the console's listing whole even when the file cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "tournament/QuanLyGiai.h"

namespace {

namespace fs = std::filesystem;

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

// A loaded tournament, in a folder of its own where output.TXT is written.
class DanhSachTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(giai_->NapNoiDung(kGiaiDau).has_value());
    cu_ = fs::current_path();
    for (int thu = 0; thuMuc_.empty(); ++thu) {
      const fs::path ung = fs::temp_directory_path() /
                           ("giaidau-danh-sach-" + std::to_string(std::random_device{}()));
      if (fs::create_directory(ung)) thuMuc_ = ung;
      ASSERT_LT(thu, 100);
    }
    fs::current_path(thuMuc_);
  }
  void TearDown() override {
    fs::current_path(cu_);
    fs::remove_all(thuMuc_);
  }

  static std::string BaoCao() {
    std::ifstream tep("output.TXT", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(tep), std::istreambuf_iterator<char>());
  }

  std::unique_ptr<QuanLyGiai> giai_ = std::make_unique<QuanLyGiai>();
  fs::path thuMuc_;
  fs::path cu_;
};

TEST_F(DanhSachTest, ConsoleAndFileGetTheSameTablesUnderTheirOwnTitles) {
  std::ostringstream ra;
  giai_->XuatVaGhiDanhSachCacDoiBongVaTranDau(ra);
  EXPECT_EQ(std::string(kTieuDeManHinh) + kPhanSau + kDaGhi, ra.str());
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
  giai_->GhiDanhSachCacDoiBongVaTranDauVaoFile(ra);
  EXPECT_EQ(kDaGhi, ra.str());
  EXPECT_EQ(std::string(kTieuDeTep) + kPhanSau, BaoCao());
}

// A folder in output.TXT's place is refused before the report's first byte: the console
// still gets the whole listing, then the message.
TEST_F(DanhSachTest, ReportRefusedAtOnceStillListsOnTheConsoleFirst) {
  fs::create_directory("output.TXT");
  std::ostringstream ra;
  giai_->XuatVaGhiDanhSachCacDoiBongVaTranDau(ra);
  EXPECT_EQ(std::string(kTieuDeManHinh) + kPhanSau + kLoiGhi, ra.str());
  EXPECT_TRUE(fs::is_directory("output.TXT"));
  EXPECT_TRUE(fs::is_empty("output.TXT"));
}

}  // namespace
