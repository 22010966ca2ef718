// Choices 1, 2 and 5 on a file system in memory: the tournament reads and writes the files its
// owner names, says "GiaiDau.txt" and "output.txt" whatever they are called, and a report that
// cannot be written stays exactly as it was.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "he_thong_tep_bo_nho.h"
#include "tournament/QuanLyGiai.h"

namespace {

constexpr char kTepGiaiDau[] = "giai/du-lieu.txt";
constexpr char kTepBaoCao[] = "giai/bao-cao.dat";

// One match: Ha Noi FC beat Hai Phong FC.
constexpr char kMotTran[] = "0\n1\n05/03/23#San A#Ha Noi FC#Hai Phong FC#2#1\n";

constexpr char kBangDiem[] =
    "\n"
    "======= THONG TIN DIEM CAC DOI BONG =======\n"
    "+-----+-------------------------+----------+\n"
    "| STT |     TEN DOI BONG        |  Diem    |\n"
    "+-----+-------------------------+----------+\n"
    "|  1  |Hoang Anh Gia Lai        |0         |\n"
    "+-----+-------------------------+----------+\n"
    "|  2  |Ha Noi FC                |3         |\n"
    "+-----+-------------------------+----------+\n"
    "|  3  |Hai Phong FC             |0         |\n"
    "+-----+-------------------------+----------+\n";

// The file's listing of a tournament of no team and the one match above.
constexpr char kDanhSachTep[] =
    "=================================================== THONG TIN DANH SACH DOI BONG "
    "========================================================\n"
    "+---+-----------------+----------+---------------+---+-----------------+-------------+"
    "---------+----------+---------+----------+--------+\n"
    "|STT|TEN DOI BONG     |DIA PHUONG|HUAN LUYEN VIEN|STT|HO VA TEN        |SO CHUNG MINH|"
    "QUOC TICH|NGAY SINH |CHIEU CAO|VI TRI DAU|CAN NANG|\n"
    "+---+-----------------+----------+---------------+---+-----------------+-------------+"
    "---------+----------+---------+----------+--------+\n"
    "\n"
    "=========================== THONG TIN DANH SACH TRAN DAU ==========================\n"
    "+---+------------+------------+-------------------+-------------------+-----------+\n"
    "|STT|NGAY THI DAU|SAN THI DAU |TEN DOI BONG 1     |TEN DOI BONG 2     |TI SO 2 DOI|\n"
    "+---+------------+------------+-------------------+-------------------+-----------+\n"
    "|1  |05/03/23    |San A       |Ha Noi FC          |Hai Phong FC       |2:1        |\n"
    "+---+------------+------------+-------------------+-------------------+-----------+\n";

constexpr char kDaDoc[] =
    "Da thuc hien doc thong tin doi bong va tran dau tu file GiaiDau.txt thanh cong\n";
constexpr char kDaGhiDanhSach[] =
    "Ghi danh sach doi bong va tran dau vao file output.txt thanh cong\n";
constexpr char kDaGhiDiem[] =
    "Ghi thong tin diem cac doi bong o thoi diem hien tai vao file output.txt thanh cong\n";
constexpr char kLoiGhi[] =
    "Ghi file output.txt khong thanh cong. Vui long kiem tra lai quyen ghi\n";

class TepGiaiDauTest : public ::testing::Test {
 protected:
  std::string Nap() {
    std::ostringstream ra;
    std::ostringstream loiChuan;  // the warnings have tests of their own
    giai_->NhapDanhSachDoiBongVaTranDauTuFile(ra, loiChuan);
    return ra.str();
  }
  std::string GhiDanhSach() {
    std::ostringstream ra;
    giai_->GhiDanhSachCacDoiBongVaTranDauVaoFile(ra, loiChuan_);
    return ra.str();
  }
  std::string TinhDiem() {
    std::ostringstream ra;
    giai_->TinhDiemChoCacDoiBong(ra, loiChuan_);
    return ra.str();
  }
  // The paths the file system holds, so that a temporary file left behind shows.
  std::vector<std::string> Ten() const {
    std::vector<std::string> ten;
    for (const auto& m : heThong_.muc) ten.push_back(m.first);
    return ten;
  }
  void NapMotTran() {
    heThong_.muc[kTepGiaiDau].noiDung = kMotTran;
    ASSERT_EQ(kDaDoc, Nap());
  }

  HeThongTepBoNho heThong_;
  std::ostringstream loiChuan_;
  std::unique_ptr<QuanLyGiai> giai_ =
      std::make_unique<QuanLyGiai>(heThong_, kTepGiaiDau, kTepBaoCao);
};

using DanhSach = std::vector<std::string>;

TEST_F(TepGiaiDauTest, ChoiceOneReadsTheFileItIsGiven) {
  const std::string kLon(std::size_t{64} << 20, '0');
  struct {
    const char* ten;
    bool laTep;
    std::string noiDung;
    std::optional<std::uint64_t> kichThuocBao;
    const char* ketQua;
    int soTranDau;
  } cases[] = {
      {"a file", true, kMotTran, std::nullopt, kDaDoc, 1},
      {"a size known only by reading", true, kMotTran, 0, kDaDoc, 1},
      {"a folder", false, "", std::nullopt,
       "Mo file GiaiDau.txt khong thanh cong. Vui long kiem tra lai duong dan\n", 0},
      {"a size over the limit", true, "", (std::uint64_t{64} << 20) + 1,
       "Doc file GiaiDau.txt khong thanh cong: dong 1: file lon hon 64 MiB\n", 0},
      {"over the limit, known only by reading", true, kLon + "0", 0,
       "Doc file GiaiDau.txt khong thanh cong: dong 1: file lon hon 64 MiB\n", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ten);
    giai_ = std::make_unique<QuanLyGiai>(heThong_, kTepGiaiDau, kTepBaoCao);
    HeThongTepBoNho::Muc& tep = heThong_.muc[kTepGiaiDau];
    tep.laTep = c.laTep;
    tep.noiDung = c.noiDung;
    tep.kichThuocBao = c.kichThuocBao;
    EXPECT_EQ(c.ketQua, Nap());
    EXPECT_EQ(c.soTranDau, giai_->getSoTranDau());
  }
  heThong_.muc.clear();
  EXPECT_EQ("Mo file GiaiDau.txt khong thanh cong. Vui long kiem tra lai duong dan\n", Nap());
}

TEST_F(TepGiaiDauTest, ChoiceTwoReplacesTheReportItIsGivenAndKeepsItsBits) {
  NapMotTran();
  heThong_.muc[kTepBaoCao].noiDung = "bao cao cu\n";
  heThong_.muc[kTepBaoCao].quyen = 0600;
  EXPECT_EQ(kDaGhiDanhSach, GhiDanhSach());
  EXPECT_EQ(kDanhSachTep, heThong_.muc[kTepBaoCao].noiDung);
  EXPECT_EQ(0600u, heThong_.muc[kTepBaoCao].quyen);
  EXPECT_EQ((DanhSach{kTepBaoCao, kTepGiaiDau}), Ten());
  // The lock covered the rename and was let go.
  EXPECT_FALSE(heThong_.doiTenKhiKhongKhoa);
  EXPECT_FALSE(heThong_.dangKhoa);
}

TEST_F(TepGiaiDauTest, ChoiceFiveAppendsToTheReportOrStartsOne) {
  NapMotTran();
  EXPECT_EQ(std::string(kBangDiem) + kDaGhiDiem, TinhDiem());
  EXPECT_EQ(kBangDiem, heThong_.muc[kTepBaoCao].noiDung);
  EXPECT_EQ(std::string(kBangDiem) + kDaGhiDiem, TinhDiem());
  EXPECT_EQ(std::string(kBangDiem) + kBangDiem, heThong_.muc[kTepBaoCao].noiDung);

  EXPECT_EQ(kDaGhiDanhSach, GhiDanhSach());
  EXPECT_EQ(std::string(kBangDiem) + kDaGhiDiem, TinhDiem());
  EXPECT_EQ(std::string(kDanhSachTep) + kBangDiem, heThong_.muc[kTepBaoCao].noiDung);
  EXPECT_EQ((DanhSach{kTepBaoCao, kTepGiaiDau}), Ten());
  EXPECT_FALSE(heThong_.doiTenKhiKhongKhoa);
}

TEST_F(TepGiaiDauTest, WhereNoLockCanBeHadTheReportIsWrittenWithoutOne) {
  NapMotTran();
  heThong_.khongCoKhoa = true;
  heThong_.muc[kTepBaoCao].noiDung = "bao cao cu\n";
  EXPECT_EQ(kDaGhiDanhSach, GhiDanhSach());
  EXPECT_EQ(std::string(kBangDiem) + kDaGhiDiem, TinhDiem());
  EXPECT_EQ(std::string(kDanhSachTep) + kBangDiem, heThong_.muc[kTepBaoCao].noiDung);
  EXPECT_EQ((DanhSach{kTepBaoCao, kTepGiaiDau}), Ten());
  EXPECT_TRUE(heThong_.doiTenKhiKhongKhoa);
}

// Choices 2 and 5 before any file is read (none there, or one refused): the empty tables as
// ever, and standard error says why they are empty; once a file is read, nothing more.
TEST_F(TepGiaiDauTest, TablesWithNoFileReadAreSaidToBeEmpty) {
  const std::string kTrong =
      "Cac bang deu trong vi chua doc duoc file nao (chuc nang 1 chua thanh cong)\n";
  for (const bool coTep : {false, true}) {
    SCOPED_TRACE(coTep ? "a file refused" : "no file");
    heThong_ = HeThongTepBoNho();
    heThong_.khongCoKhoa = true;
    giai_ = std::make_unique<QuanLyGiai>(heThong_, kTepGiaiDau, kTepBaoCao);
    if (coTep) heThong_.muc[kTepGiaiDau].noiDung = "x\n";
    ASSERT_NE(kDaDoc, Nap());
    loiChuan_.str("");
    EXPECT_EQ(kDaGhiDanhSach, GhiDanhSach());
    EXPECT_EQ(kTrong, loiChuan_.str());
    loiChuan_.str("");
    EXPECT_NE(std::string::npos, TinhDiem().find(kDaGhiDiem));
    EXPECT_EQ(kTrong, loiChuan_.str());
  }
  NapMotTran();
  loiChuan_.str("");
  GhiDanhSach();
  TinhDiem();
  EXPECT_EQ("", loiChuan_.str());
}

// Every way a write fails: the message, and the old report exactly as it was. Standard error
// says why when the system told (disk full, no right to write, a folder at the name) or another
// copy's lock was held past the wait, after the wait was said.
TEST_F(TepGiaiDauTest, AReportThatCannotBeWrittenStaysAsItWas) {
  struct {
    const char* ten;
    void (*hong)(HeThongTepBoNho* heThong);
    const char* loiChuan = "";
  } cases[] = {
      {"a failing write", [](HeThongTepBoNho* h) { h->hongGhi = true; }},
      {"a full disk", [](HeThongTepBoNho* h) { h->conTrong = 100; },
       "Ly do: o dia khong con cho trong (hoac da het dung luong duoc dung)\n"},
      {"bytes that do not reach the disk", [](HeThongTepBoNho* h) { h->hongDayXuongDia = true; }},
      {"a report that cannot be replaced", [](HeThongTepBoNho* h) { h->hongDoiTen = true; }},
      {"a report its user may not write",
       [](HeThongTepBoNho* h) { h->muc[kTepBaoCao].chiDoc = true; },
       "Ly do: khong co quyen ghi file hoac thu muc do (hoac o dia chi cho doc)\n"},
      {"a report that is a folder", [](HeThongTepBoNho* h) { h->muc[kTepBaoCao].laTep = false; },
       "Ly do: o ten do la mot thu muc, khong phai file\n"},
      {"another program's write that does not end", [](HeThongTepBoNho* h) { h->khoaBiGiu = true; },
       "Dang cho chuong trinh khac ghi xong file output.txt\n"
       "Mot chuong trinh giaidau khac dang ghi bao cao trong thu muc nay; hay thu lai sau\n"},
  };
  NapMotTran();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ten);
    heThong_ = HeThongTepBoNho();
    heThong_.muc[kTepBaoCao].noiDung = "bao cao cu\n";
    c.hong(&heThong_);
    const HeThongTepBoNho::Muc truoc = heThong_.muc[kTepBaoCao];
    loiChuan_.str("");
    EXPECT_EQ(kLoiGhi, GhiDanhSach());
    EXPECT_EQ(c.loiChuan, loiChuan_.str());
    loiChuan_.str("");
    EXPECT_EQ(std::string(kBangDiem) + kLoiGhi, TinhDiem());
    EXPECT_EQ(c.loiChuan, loiChuan_.str());
    EXPECT_EQ(truoc.noiDung, heThong_.muc[kTepBaoCao].noiDung);
    EXPECT_EQ(truoc.laTep, heThong_.muc[kTepBaoCao].laTep);
    EXPECT_EQ(DanhSach{kTepBaoCao}, Ten());
    EXPECT_FALSE(heThong_.dangKhoa);
  }
}

// A school's own tournament: choice 5 prints and appends its table of zeros as ever, and says on
// standard error where the standings of its teams are. Not when a club is listed, nor when a
// match between two clubs earned points.
TEST_F(TepGiaiDauTest, PointsOfAFileWithoutTheClubsSayWhereTheStandingsAre) {
  constexpr char kBangKhong[] =
      "\n"
      "======= THONG TIN DIEM CAC DOI BONG =======\n"
      "+-----+-------------------------+----------+\n"
      "| STT |     TEN DOI BONG        |  Diem    |\n"
      "+-----+-------------------------+----------+\n"
      "|  1  |Hoang Anh Gia Lai        |0         |\n"
      "+-----+-------------------------+----------+\n"
      "|  2  |Ha Noi FC                |0         |\n"
      "+-----+-------------------------+----------+\n"
      "|  3  |Hai Phong FC             |0         |\n"
      "+-----+-------------------------+----------+\n";
  struct {
    const char* tep;
    const char* loiChuan;
  } cases[] = {
      {"2\nLop 10A1#Truong A#Co Lan\n0\nLop 10A2#Truong A#Thay Minh\n0\n1\n"
       "01/09/23#San A#Lop 10A1#Lop 10A2#0#3\n",
       "Goi y: file giai dau khong co doi nao trong ba doi tren, nen bang diem chi toan so 0. Bang "
       "xep hang cua moi doi: lenh \"giaidau --standings\" (tren Windows: chay \"Bang xep "
       "hang.cmd\")\n"},
      {"2\nLop 10A1#Truong A#Co Lan\n0\nHa Noi FC#Ha Noi#HLV\n0\n1\n"
       "01/09/23#San A#Lop 10A1#Ha Noi FC#0#3\n",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tep);
    heThong_.muc[kTepGiaiDau].noiDung = c.tep;
    ASSERT_EQ(kDaDoc, Nap());
    loiChuan_.str("");
    EXPECT_EQ(std::string(kBangKhong) + kDaGhiDiem, TinhDiem());
    EXPECT_EQ(c.loiChuan, loiChuan_.str());
  }
}

}  // namespace
