// Running out of memory in the middle of a menu choice: the choice ends with the message in
// place of the rest of its output, and the menu goes on; a reload says itself how it ended. Each
// allocation of a session, and of a reload, is made to fail in turn, once or from then on,
// through a replaced global operator new; that is why these tests have an executable of their
// own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "app/Menu.h"
#include "platform/HeThongTep.h"
#include "tournament/QuanLyGiai.h"
#include "unit/giai_dau_mau.h"

namespace {

// Allocations left before they fail; negative: none fails. With gMaiMai the failures go on.
long gConLai = -1;
bool gMaiMai = false;
long gDaCap = 0;        // allocations made so far
long gDaCapKhiGai = 0;  // ... when the failures were armed
bool gDaHong = false;   // whether one failed since the flag was last cleared

}  // namespace

void* operator new(std::size_t n) {
  if (gConLai == 0) {
    if (!gMaiMai) gConLai = -1;
    gDaHong = true;
    throw std::bad_alloc();
  }
  if (gConLai > 0) --gConLai;
  ++gDaCap;
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
// Not inlined: a compiler that sees free() meet the result of operator new warns of a mismatch.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr std::string_view kKhongDuBoNho = "Khong du bo nho de thuc hien chuc nang nay\n";
constexpr std::string_view kLoiNhac = "Nhap lua chon: ";
constexpr std::string_view kTamBiet = "Cam on thay co va cac ban da su dung chuong trinh\n";

// Names longer than a string keeps in place, so that copying them allocates.
constexpr char kGiaiDau[] =
    "2\n"
    "Doi Bong Thu Nhat Rat Dai#Tinh A#HLV Doi A\n"
    "2\n"
    "Cau Thu So Mot Ten Rat Dai#000000001#Viet Nam#01/01/00#1m75#Tien dao#72\n"
    "Cau thu A2#000000002#Viet Nam#15/06/01#1m70#Hau ve#68\n"
    "Doi B#Tinh B#HLV Doi B\n"
    "1\n"
    "Cau thu B1#000000003#Viet Nam#20/10/99#1m82#Thu mon#80\n"
    "2\n"
    "05/03/23#San A#Hoang Anh Gia Lai#Ha Noi FC#2#1\n"
    "12/03/23#San B#Doi B#Doi Bong Thu Nhat Rat Dai#0#0\n";
constexpr char kNap[] = "1\n";
constexpr char kCacLuaChon[] =
    "2\n3\n4\nDoi Bong Thu Nhat Rat Dai\n5\n6\nCau Thu So Mot Ten Rat Dai\n0\n";

constexpr std::string_view kNapThanhCong =
    "Da thuc hien doc thong tin doi bong va tran dau tu file GiaiDau.txt thanh cong\n";

// Standard input in two parts: the load, then the other choices. Failures are armed when the
// menu asks for the second part, so they never hit the load.
class VaoHaiPhan : public std::streambuf {
 public:
  VaoHaiPhan(long conLai, bool maiMai) : conLai_(conLai), maiMai_(maiMai) { Dat(kNap); }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (phan_ != 1) return traits_type::eof();
    phan_ = 2;
    gDaCapKhiGai = gDaCap;
    gConLai = conLai_;
    gMaiMai = maiMai_;
    Dat(kCacLuaChon);
    return traits_type::to_int_type(*gptr());
  }

 private:
  void Dat(const char* chu) {
    char* p = const_cast<char*>(chu);
    setg(p, p, p + std::char_traits<char>::length(chu));
    ++phan_;
  }
  long conLai_;
  bool maiMai_;
  int phan_ = 0;
};

// Standard output into room made beforehand, so that writing never allocates.
class RaCoSan : public std::streambuf {
 public:
  RaCoSan() : du_(1 << 20) { setp(du_.data(), du_.data() + du_.size()); }
  std::string Chu() const { return std::string(pbase(), pptr()); }

 private:
  std::vector<char> du_;
};

// A tournament whose files are those in `thuMuc`.
std::unique_ptr<QuanLyGiai> GiaiTrongThuMuc(const std::filesystem::path& thuMuc) {
  return std::make_unique<QuanLyGiai>(HeThongTep::CuaMay(), (thuMuc / "GiaiDau.txt").string(),
                                      (thuMuc / "output.TXT").string());
}

// The output of one session, after the load, split at each menu prompt: the output of each
// choice (with the menu text that follows it), and last the farewell. `soLanCap` is set to the
// allocations of the choices after the load. The files are those in `thuMuc`.
std::vector<std::string> ChayPhien(const std::filesystem::path& thuMuc, long conLai, bool maiMai,
                                   long* soLanCap = nullptr) {
  auto giai = GiaiTrongThuMuc(thuMuc);
  VaoHaiPhan vaoBo(conLai, maiMai);
  RaCoSan raBo;
  {
    std::istream vao(&vaoBo);
    std::ostream ra(&raBo);
    std::ostream khongGhi(nullptr);  // the load's warnings are not under test
    menu(*giai, vao, ra, khongGhi);
  }
  gConLai = -1;
  if (soLanCap != nullptr) *soLanCap = gDaCap - gDaCapKhiGai;
  const std::string chu = raBo.Chu();
  std::vector<std::string> phan;
  std::size_t dau = chu.find(kLoiNhac);
  dau = chu.find(kLoiNhac, dau + kLoiNhac.size());  // past the load
  while (dau != std::string::npos) {
    dau += kLoiNhac.size();
    const std::size_t sau = chu.find(kLoiNhac, dau);
    phan.push_back(chu.substr(dau, sau == std::string::npos ? sau : sau - dau));
    dau = sau;
  }
  return phan;
}

class HetBoNhoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    // A folder of its own, so output.TXT lands nowhere else.
    for (int thu = 0; thuMuc_.empty(); ++thu) {
      const fs::path ung = fs::temp_directory_path() /
                           ("giaidau-het-bo-nho-" + std::to_string(std::random_device{}()));
      if (fs::create_directory(ung)) thuMuc_ = ung;
      ASSERT_LT(thu, 100);
    }
    std::ofstream(thuMuc_ / "GiaiDau.txt") << kGiaiDau;
  }
  void TearDown() override { std::filesystem::remove_all(thuMuc_); }

  std::filesystem::path thuMuc_;
};

TEST_F(HetBoNhoTest, EachChoiceEndsWithTheMessageAndTheMenuGoesOn) {
  ChayPhien(thuMuc_, -1, false);  // builds what is built once, such as the tables' fixed lines
  long soLanCap = 0;
  const std::vector<std::string> chuan = ChayPhien(thuMuc_, -1, false, &soLanCap);
  ASSERT_GT(soLanCap, 10);
  // Choices 2, 3, 4, 5 and 6, then the farewell; the searches find what they look for.
  ASSERT_EQ(6u, chuan.size());
  ASSERT_EQ(kTamBiet, chuan.back());
  ASSERT_NE(std::string::npos, chuan[2].find("THONG TIN DOI BONG CO TEN Doi Bong Thu Nhat"));
  ASSERT_NE(std::string::npos, chuan[4].find("Ho ten: Cau Thu So Mot Ten Rat Dai"));
  // The menu text that ends the output of every choice.
  const std::string menu = chuan[0].substr(chuan[0].rfind("\n=================================="));

  for (const bool maiMai : {false, true}) {
    for (long k = 0; k < soLanCap; ++k) {
      SCOPED_TRACE(testing::Message() << "allocation " << k << (maiMai ? " and on" : " only"));
      const std::vector<std::string> phan = ChayPhien(thuMuc_, k, maiMai);
      ASSERT_EQ(chuan.size(), phan.size());
      EXPECT_EQ(kTamBiet, phan.back());
      int soThongBao = 0;
      for (std::size_t i = 0; i + 1 < phan.size(); ++i) {
        if (phan[i] == chuan[i]) continue;
        // What the choice wrote before memory ran out, then the message, then the menu.
        const std::size_t cuoi = phan[i].size() - menu.size();
        ASSERT_GE(phan[i].size(), kKhongDuBoNho.size() + menu.size()) << phan[i];
        EXPECT_EQ(menu, phan[i].substr(cuoi));
        const std::size_t thongBao = cuoi - kKhongDuBoNho.size();
        EXPECT_EQ(kKhongDuBoNho, phan[i].substr(thongBao, kKhongDuBoNho.size()));
        EXPECT_EQ(0u, chuan[i].find(phan[i].substr(0, thongBao))) << phan[i];
        ++soThongBao;
      }
      if (maiMai) {
        EXPECT_GE(soThongBao, 1);
      } else {
        EXPECT_EQ(1, soThongBao);
      }
    }
  }
}

std::string DanhSach(const QuanLyGiai& giai) {
  std::ostringstream ra;
  giai.XuatDanhSachCacDoiBongVaTranDau(ra);
  return ra.str();
}

// Runs the menu on the input `chuVao`, the allocations failing from the start as `conLai` and
// `maiMai` say, and returns what it wrote; what it wrote on standard error goes to `loi` when
// given, and is not under test otherwise.
std::string ChayMenu(QuanLyGiai& giai, const std::string& chuVao, long conLai, bool maiMai,
                     std::string* loi = nullptr) {
  std::istringstream vao(chuVao);
  RaCoSan raBo;
  std::ostream ra(&raBo);
  RaCoSan loiBo;
  std::ostream loiRa(loi != nullptr ? &loiBo : nullptr);
  gDaHong = false;
  gConLai = conLai;
  gMaiMai = maiMai;
  menu(giai, vao, ra, loiRa);
  gConLai = -1;
  if (loi != nullptr) *loi = loiBo.Chu();
  return raBo.Chu();
}

// A reload (choice 1) that runs out of memory at each of its allocations in turn, once or from
// there on. In reading the file, checking it or storing it: refused at line 1, and the data
// loaded before either stays, as the line ends by saying, or, once storing had begun, is
// emptied, as the reason says. In making the warnings after it: the load stands, and the menu's
// message follows the success line. Never a mix, and every line whole.
TEST_F(HetBoNhoTest, ReloadKeepsOrEmptiesTheTournamentAndSaysWhich) {
  const std::string tuChoi = "Doc file GiaiDau.txt khong thanh cong: dong 1: ";
  enum class Sau { kGiu, kXoa, kNap };  // the data before, none, or the file's
  const struct {
    std::string dong;
    Sau sau;
  } cacKetQua[] = {
      {tuChoi + "khong du bo nho de doc file; du lieu dang dung van giu nguyen\n", Sau::kGiu},
      {tuChoi + "khong du bo nho de luu du lieu; du lieu cu da bi xoa\n", Sau::kXoa},
      {std::string(kNapThanhCong) + std::string(kKhongDuBoNho), Sau::kNap},
  };
  auto mau = GiaiTrongThuMuc(thuMuc_);
  ASSERT_FALSE(mau->NapNoiDung(kGiaiDau).has_value());
  const std::string sauKhiNap = DanhSach(*mau);
  // The menu text, from a session that only quits.
  std::string menuChu = ChayMenu(*mau, "0\n", -1, false);
  ASSERT_TRUE(menuChu.size() > kTamBiet.size() &&
              menuChu.compare(menuChu.size() - kTamBiet.size(), kTamBiet.size(), kTamBiet) == 0)
      << menuChu;
  menuChu.resize(menuChu.size() - kTamBiet.size());
  for (const bool maiMai : {false, true}) {
    bool daThay[3] = {};
    for (long k = 0;; ++k) {
      SCOPED_TRACE(testing::Message() << "allocation " << k << (maiMai ? " and on" : " only"));
      // The sample first: its texts are shorter than this folder's, so storing those allocates.
      auto giai = GiaiTrongThuMuc(thuMuc_);
      ASSERT_FALSE(giai->NapNoiDung(kGiaiDauMau).has_value());
      const std::string truoc = DanhSach(*giai);
      const std::string chu = ChayMenu(*giai, "1\n0\n", k, maiMai);
      ASSERT_GE(chu.size(), 2 * menuChu.size() + kTamBiet.size()) << chu;
      ASSERT_EQ(menuChu, chu.substr(0, menuChu.size()));
      ASSERT_EQ(menuChu + std::string(kTamBiet),
                chu.substr(chu.size() - menuChu.size() - kTamBiet.size()));
      const std::string dong =
          chu.substr(menuChu.size(), chu.size() - 2 * menuChu.size() - kTamBiet.size());
      if (!gDaHong) {
        // Past every allocation of the reload: nothing failed.
        EXPECT_EQ(kNapThanhCong, dong);
        EXPECT_EQ(sauKhiNap, DanhSach(*giai));
        break;
      }
      const auto* cach = std::find_if(std::begin(cacKetQua), std::end(cacKetQua),
                                      [&dong](const auto& c) { return c.dong == dong; });
      ASSERT_NE(std::end(cacKetQua), cach) << dong;
      daThay[static_cast<int>(cach->sau)] = true;
      switch (cach->sau) {
        case Sau::kGiu:
          EXPECT_EQ(truoc, DanhSach(*giai));
          break;
        case Sau::kXoa:
          EXPECT_EQ(0, giai->getSoDoiBong());
          EXPECT_EQ(0, giai->getSoTranDau());
          break;
        case Sau::kNap:
          EXPECT_EQ(sauKhiNap, DanhSach(*giai));
          break;
      }
    }
    EXPECT_TRUE(daThay[0] && daThay[1] && daThay[2]);
  }
}

// A first load that runs out of memory while storing had no data to lose, and says so rather than
// that the old data was emptied.
TEST_F(HetBoNhoTest, AFirstLoadCutOffLosesNothingAndSaysSo) {
  const std::string kMatKhongGi =
      "Doc file GiaiDau.txt khong thanh cong: dong 1: khong du bo nho "
      "de luu du lieu; chua co du lieu nao de mat\n";
  bool daThay = false;
  for (long k = 0;; ++k) {
    SCOPED_TRACE(testing::Message() << "allocation " << k);
    auto giai = GiaiTrongThuMuc(thuMuc_);
    const std::string chu = ChayMenu(*giai, "1\n0\n", k, false);
    if (!gDaHong) break;
    EXPECT_EQ(std::string::npos, chu.find("da bi xoa")) << chu;
    daThay = daThay || chu.find(kMatKhongGi) != std::string::npos;
  }
  EXPECT_TRUE(daThay);
}

// Choice 1 with no GiaiDau.txt, each allocation failing in turn, once or from there on: standard
// output says the file could not be opened all the same, and standard error why, whole or not
// at all.
TEST_F(HetBoNhoTest, AMissingFileIsSaidAllTheSameAndWhyWholeOrNotAtAll) {
  std::filesystem::remove(thuMuc_ / "GiaiDau.txt");
  std::ofstream(thuMuc_ / "GiaiDau.txt.txt") << kGiaiDau;
  auto mau = GiaiTrongThuMuc(thuMuc_);
  std::string taiSao;
  const std::string chuan = ChayMenu(*mau, "1\n0\n", -1, false, &taiSao);
  ASSERT_NE(std::string::npos,
            chuan.find("Mo file GiaiDau.txt khong thanh cong. Vui long kiem tra lai duong dan\n"));
  ASSERT_NE(std::string::npos, taiSao.find("Co file ten gan giong: \"GiaiDau.txt.txt\"\n"));
  for (const bool maiMai : {false, true}) {
    bool daBoQua = false;
    for (long k = 0;; ++k) {
      SCOPED_TRACE(testing::Message() << "allocation " << k << (maiMai ? " and on" : " only"));
      auto giai = GiaiTrongThuMuc(thuMuc_);
      std::string loi;
      EXPECT_EQ(chuan, ChayMenu(*giai, "1\n0\n", k, maiMai, &loi));
      if (!gDaHong) break;
      if (loi.empty()) {
        daBoQua = true;
      } else {
        EXPECT_EQ(taiSao, loi);
      }
    }
    EXPECT_TRUE(daBoQua);
  }
}

}  // namespace
