// The two searches as a user types the name: what the name line holds and what is found.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "he_thong_tep_bo_nho.h"
#include "tournament/QuanLyGiai.h"

namespace {

const char kGiaiDau[] =
    "1\n"
    "Doi A#Tinh A#HLV A\n"
    "1\n"
    "Cau thu A1#ID-A1#Viet Nam#12/05/99#1m75#Tien dao#70\n"
    "0\n";

const char kDoiA[] =
    "Nhap ten doi bong can tim: \n"
    "\t\t\t\t\t\tTHONG TIN DOI BONG CO TEN Doi A CAN TIM\n"
    "+---+-----------------+----------+---------------+---+-----------------+-------------+"
    "---------+----------+---------+----------+--------+\n"
    "|STT|TEN DOI BONG     |DIA PHUONG|HUAN LUYEN VIEN|STT|HO VA TEN        |SO CHUNG MINH|"
    "QUOC TICH|NGAY SINH |CHIEU CAO|VI TRI DAU|CAN NANG|\n"
    "+---+-----------------+----------+---------------+---+-----------------+-------------+"
    "---------+----------+---------+----------+--------+\n"
    "|   |Doi A            |Tinh A    |HLV A          |1  |Cau thu A1       |ID-A1        |"
    "Viet Nam |12/05/99  |1m75     |Tien dao  |70      |\n"
    "+---+-----------------+----------+---------------+---+-----------------+-------------+"
    "---------+----------+---------+----------+--------+\n";

const char kCauThuA1[] =
    "Nhap ten cau thu can tim: \n"
    "=== Thong tin cau thu can tim ===\n"
    "Ho ten: Cau thu A1\n"
    "So chung minh: ID-A1\n"
    "Quoc tich: Viet Nam\n"
    "Ngay sinh: 12/05/99\n"
    "Chieu cao: 1m75\n"
    "Vi tri thi dau: Tien dao\n"
    "Cau nang: 70 kg\n";

class TimKiemTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(giai_->NapNoiDung(kGiaiDau).has_value()); }

  // `vao` starts with the rest of the menu line, which the search drops.
  // Standard output; standard error goes to loiChuan_.
  std::string TimDoi(const std::string& vao) {
    std::istringstream vaoLuong(vao);
    std::ostringstream ra;
    loiChuan_.str("");
    giai_->TiemKiemTheoTenDoiBong(vaoLuong, ra, loiChuan_);
    return ra.str();
  }
  std::string TimCauThu(const std::string& vao) {
    std::istringstream vaoLuong(vao);
    std::ostringstream ra;
    loiChuan_.str("");
    giai_->TimKiemTheoTenCauThu(vaoLuong, ra, loiChuan_);
    return ra.str();
  }

  std::ostringstream loiChuan_;

  std::unique_ptr<QuanLyGiai> giai_ = GiaiKhongTep();
};

// A name typed with a CR LF line end, or with a CR before the end of input, is the name
// without the CR.
TEST_F(TimKiemTest, CrEndingTheNameLineIsDropped) {
  for (const char* vao : {"\nDoi A\n", "\r\nDoi A\r\n", "x\nDoi A\r", "\nDoi A\r\n0\r\n"}) {
    SCOPED_TRACE(testing::PrintToString(vao));
    EXPECT_EQ(kDoiA, TimDoi(vao));
  }
  EXPECT_EQ(kCauThuA1, TimCauThu("\r\nCau thu A1\r\n"));
}

TEST_F(TimKiemTest, OnlyOneCrIsDroppedAndOnlyAtTheEnd) {
  struct {
    const char* vao;
    const char* ten;  // as the not-found line shows it
  } cases[] = {
      {"\n\r\n", ""},  // a line of only a CR is the empty name
      {"\nDoi A\r\r\n", "Doi A\r"},
      {"\n\rDoi A\n", "\rDoi A"},
      {"\nDoi\rA\r\n", "Doi\rA"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.vao));
    EXPECT_EQ(std::string("Nhap ten doi bong can tim: \n==>Khong co doi bong nao co ten ") + c.ten +
                  " can tim trong danh sach\n",
              TimDoi(c.vao));
  }
  EXPECT_EQ("Nhap ten cau thu can tim: \n==>Khong co cau thu nao co ten  can tim trong danh sach\n",
            TimCauThu("\n\r\n"));
}

// Standard output stays as it always was, whatever is near; the near names go to standard error,
// and only for a name not found.
TEST_F(TimKiemTest, ANameNotFoundGetsTheNamesNearItOnStandardError) {
  struct {
    bool doi;  // choice 4, else 6
    const char* vao;
    const char* ra;
    const char* loiChuan;
  } cases[] = {
      {true, "\ndoi a\n",
       "Nhap ten doi bong can tim: \n==>Khong co doi bong nao co ten doi a can tim trong danh "
       "sach\n",
       "Goi y: \"Doi A\": khac chu hoa\n"},
      {false, "\ncau thu a1\n",
       "Nhap ten cau thu can tim: \n==>Khong co cau thu nao co ten cau thu a1 can tim trong danh "
       "sach\n",
       "Goi y: \"Cau thu A1\" (doi Doi A): khac chu hoa\n"},
      {false, "\nA1\n",
       "Nhap ten cau thu can tim: \n==>Khong co cau thu nao co ten A1 can tim trong danh sach\n",
       "Goi y: \"Cau thu A1\" (doi Doi A): trung mot phan ten\n"},
      // The typed name as a message shows it, when that differs.
      {true, "\nDoi\rA\n",
       "Nhap ten doi bong can tim: \n==>Khong co doi bong nao co ten Doi\rA can tim trong danh "
       "sach\n",
       "Ten da go: \"Doi\\x0DA\"\n"},
      {true, "\nDoi Z\n",
       "Nhap ten doi bong can tim: \n==>Khong co doi bong nao co ten Doi Z can tim trong danh "
       "sach\n",
       ""},
      {false, "\n\n",
       "Nhap ten cau thu can tim: \n==>Khong co cau thu nao co ten  can tim trong danh sach\n", ""},
      {true, "\nDoi A\n", kDoiA, ""},
      {false, "\nCau thu A1\n", kCauThuA1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.vao));
    EXPECT_EQ(c.ra, c.doi ? TimDoi(c.vao) : TimCauThu(c.vao));
    EXPECT_EQ(c.loiChuan, loiChuan_.str());
  }
}

}  // namespace
