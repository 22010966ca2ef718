// Rewriting the tournament file on a file system in memory: the new text only over the bytes
// that were read, the previous version kept beside it, and after every failure the file whole
// and no temporary file left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "he_thong_tep_bo_nho.h"
#include "platform/Tep.h"

namespace {

using DanhSach = std::vector<std::string>;

// Both texts are arrays, not pointers, so sizeof(kCu) - 1 gives the byte count without the closing
// NUL: 24 here.
constexpr char kCu[] = "2\nDoi A#Ha Noi#Thay A\n0\n";
constexpr char kMoi[] = "2\nDoi A#Ha Noi#Thay A\n1\nCT#1#01/01/08#10A1#0123#HN#60\n";

// Each test gets a new fixture, so no fault, link or flag set on heThong_ by one test reaches
// another.
class GhiLaiTepDuLieuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    heThong_.muc["lop/GiaiDau.txt"].noiDung = kCu;
    // 0640 differs from the 0644 a new entry starts with, so a rewritten file shows 0640 only if
    // its permissions were copied.
    heThong_.muc["lop/GiaiDau.txt"].quyen = 0640;
  }
  // By default the text passed as read equals the stored one, so the write finds nothing changed
  // and goes ahead.
  KetQuaGhiLai Ghi(const std::string& daDoc = kCu) {
    return GhiLaiTepDuLieu(heThong_, "lop/GiaiDau.txt", daDoc, kMoi);
  }
  // The lookup inserts an empty entry when the path is missing, and that entry then shows up in
  // Ten(). It takes the path as it is, without following links.
  std::string NoiDung(const std::string& ten) { return heThong_.muc[ten].noiDung; }
  // The map keeps its keys sorted, so the names come in byte order: "GiaiDau (ban truoc).txt"
  // before "GiaiDau.txt", since a space sorts before a dot.
  DanhSach Ten() const {
    DanhSach ten;
    for (const auto& m : heThong_.muc) ten.push_back(m.first);
    return ten;
  }

  HeThongTepBoNho heThong_;
};

TEST_F(GhiLaiTepDuLieuTest, TheNewTextTakesThePlaceAndTheTextReadIsKeptBesideIt) {
  EXPECT_EQ(KetQuaGhiLai::kDaGhi, Ghi());
  EXPECT_EQ(kMoi, NoiDung("lop/GiaiDau.txt"));
  EXPECT_EQ(kCu, NoiDung("lop/GiaiDau (ban truoc).txt"));
  EXPECT_EQ(0640u, heThong_.muc["lop/GiaiDau.txt"].quyen);
  EXPECT_EQ(0640u, heThong_.muc["lop/GiaiDau (ban truoc).txt"].quyen);
  EXPECT_EQ((DanhSach{"lop/GiaiDau (ban truoc).txt", "lop/GiaiDau.txt"}), Ten());
  // One lock for the whole rewrite, asked for under the data file's own path.
  EXPECT_EQ(DanhSach{"lop/GiaiDau.txt"}, heThong_.khoaCua);
  // The file system raises these flags at a wrong moment and does not lower them again, so one
  // check at the end covers every rename and temporary file of the write.
  EXPECT_FALSE(heThong_.doiTenKhiKhongKhoa);
  EXPECT_FALSE(heThong_.tamKhiKhongHoan);

  // One step back only: the next write keeps the text it replaces.
  const std::string moi = kMoi;
  // The file now holds kMoi, so that is the text that must be given as read.
  EXPECT_EQ(KetQuaGhiLai::kDaGhi, GhiLaiTepDuLieu(heThong_, "lop/GiaiDau.txt", moi, "0\n0\n"));
  EXPECT_EQ("0\n0\n", NoiDung("lop/GiaiDau.txt"));
  EXPECT_EQ(kMoi, NoiDung("lop/GiaiDau (ban truoc).txt"));
}

TEST_F(GhiLaiTepDuLieuTest, ALinkStaysAndItsTargetIsRewrittenWithThePreviousVersionBesideIt) {
  heThong_.lienKet["GiaiDau.txt"] = "lop/GiaiDau.txt";
  std::string banTruoc;
  EXPECT_EQ(KetQuaGhiLai::kDaGhi,
            GhiLaiTepDuLieu(heThong_, "GiaiDau.txt", kCu, kMoi, nullptr, &banTruoc));
  // The reported path lies in the target's folder, not beside the link.
  EXPECT_EQ("lop/GiaiDau (ban truoc).txt", banTruoc);
  EXPECT_EQ(kMoi, NoiDung("lop/GiaiDau.txt"));
  EXPECT_EQ(kCu, NoiDung("lop/GiaiDau (ban truoc).txt"));
  EXPECT_EQ("lop/GiaiDau.txt", heThong_.lienKet["GiaiDau.txt"]);
}

// Each fault: what the write says, and what is left: the file as it was, the previous version
// as given, and no other file.
TEST_F(GhiLaiTepDuLieuTest, AFailedOrRefusedWriteLeavesTheFileWhole) {
  const std::string cu = kCu;
  const struct {
    const char* ten;
    // Puts one fault into the case's own file system; a lambda without captures converts to this
    // plain function pointer.
    void (*hong)(HeThongTepBoNho* h);
    KetQuaGhiLai ketQua;
    bool coBanTruoc;                           // the previous version was renewed before the fault
    LyDoGhiHong lyDo = LyDoGhiHong::kKhongRo;  // why, where the system can tell
  } cases[] = {
      {"disk full at once", [](HeThongTepBoNho* h) { h->conTrong = 0; }, KetQuaGhiLai::kLoiBanTruoc,
       false, LyDoGhiHong::kHetCho},
      {"disk full after the previous version",
       [](HeThongTepBoNho* h) { h->conTrong = sizeof(kCu) - 1; }, KetQuaGhiLai::kLoiGhi, true,
       LyDoGhiHong::kHetCho},
      {"bytes not on disk", [](HeThongTepBoNho* h) { h->hongDayXuongDia = true; },
       KetQuaGhiLai::kLoiBanTruoc, false},
      {"no rename at all", [](HeThongTepBoNho* h) { h->hongDoiTen = true; },
       KetQuaGhiLai::kLoiBanTruoc, false},
      {"the data file cannot be replaced",
       [](HeThongTepBoNho* h) { h->khongThayDuoc.insert("lop/GiaiDau.txt"); },
       KetQuaGhiLai::kLoiDoiTen, true},
      {"read-only file", [](HeThongTepBoNho* h) { h->muc["lop/GiaiDau.txt"].chiDoc = true; },
       KetQuaGhiLai::kKhongDuocGhi, false, LyDoGhiHong::kKhongCoQuyen},
      {"lock held by another program", [](HeThongTepBoNho* h) { h->khoaBiGiu = true; },
       KetQuaGhiLai::kBiGiu, false, LyDoGhiHong::kBiGiu},
      {"saved by an editor meanwhile",
       [](HeThongTepBoNho* h) {
         // The hook runs when the lock is asked for but before it is taken, so the change falls
         // between the caller's reading and the comparison under the lock.
         h->khiKhoa = [h] { h->muc["lop/GiaiDau.txt"].noiDung = "2\nDoi B#Hue#Thay B\n0\n"; };
       },
       KetQuaGhiLai::kDaThayDoi, false},
      {"one line added meanwhile",
       [](HeThongTepBoNho* h) { h->khiKhoa = [h] { h->muc["lop/GiaiDau.txt"].noiDung += "0\n"; }; },
       KetQuaGhiLai::kDaThayDoi, false},
      {"removed meanwhile",
       [](HeThongTepBoNho* h) { h->khiKhoa = [h] { h->muc.erase("lop/GiaiDau.txt"); }; },
       KetQuaGhiLai::kDaThayDoi, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ten);
    HeThongTepBoNho heThong;
    heThong.muc["lop/GiaiDau.txt"].noiDung = kCu;
    // An older previous version with its own text shows whether the write renewed it or left it
    // alone.
    heThong.muc["lop/GiaiDau (ban truoc).txt"].noiDung = "ban cu hon\n";
    heThong.muc["lop/ghi-chu.txt"].noiDung = "x\n";
    c.hong(&heThong);
    // Starts from a reason no case expects, so a write that leaves it unset fails the comparison,
    // even where kKhongRo is the answer.
    LyDoGhiHong lyDo = LyDoGhiHong::kQuaGioiHan;
    EXPECT_EQ(c.ketQua,
              GhiLaiTepDuLieu(heThong, "lop/GiaiDau.txt", cu, kMoi, nullptr, nullptr, &lyDo));
    EXPECT_EQ(c.lyDo, lyDo);
    heThong.khiKhoa = nullptr;
    if (c.ketQua != KetQuaGhiLai::kDaThayDoi) {
      EXPECT_EQ(cu, heThong.muc["lop/GiaiDau.txt"].noiDung);
    } else {
      // Another program's text is its own, not this one's.
      EXPECT_NE(kMoi, heThong.muc.count("lop/GiaiDau.txt") != 0
                          ? heThong.muc["lop/GiaiDau.txt"].noiDung
                          : std::string());
    }
    // With 24 bytes free, the copy of kCu uses them all and the new text then fails, so this file
    // already holds kCu. With 0 free, the copy itself fails and the older text stays.
    EXPECT_EQ(c.coBanTruoc ? cu : "ban cu hon\n",
              heThong.muc["lop/GiaiDau (ban truoc).txt"].noiDung);
    for (const auto& m : heThong.muc) EXPECT_FALSE(LaTepTam(m.first)) << m.first;
    // The lock must be released on the failing paths too, or later writes would find it held.
    EXPECT_FALSE(heThong.dangKhoa);
    EXPECT_FALSE(heThong.tamKhiKhongHoan);
  }
}

// The mark goes before the last dot of the file name. A leading dot, as in ".giai", or one in a
// folder name, as in "a.b/GiaiDau", starts no extension, so the mark goes at the end.
TEST(TenBanTruoc, TheStemMarkedAndTheExtensionKeptSoAHiddenExtensionCannotMislead) {
  const struct {
    const char* duongDan;
    const char* banTruoc;
  } cases[] = {
      {"GiaiDau.txt", "GiaiDau (ban truoc).txt"},
      {"lop/10A1/GiaiDau.txt", "lop/10A1/GiaiDau (ban truoc).txt"},
      {"giai.dau.txt", "giai.dau (ban truoc).txt"},
      {"GiaiDau", "GiaiDau (ban truoc)"},
      {".giai", ".giai (ban truoc)"},
      {"a.b/GiaiDau", "a.b/GiaiDau (ban truoc)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.duongDan);
    EXPECT_EQ(c.banTruoc, TenBanTruoc(c.duongDan));
    EXPECT_TRUE(LaBanTruoc(c.banTruoc));
    EXPECT_FALSE(LaBanTruoc(c.duongDan));
  }
  // Near misses: no stem before the mark, more text between the mark and the extension, and the
  // mark in a folder name.
  for (const char* ten : {" (ban truoc).txt", "GiaiDau (ban truoc) 2.txt", "(ban truoc)/GiaiDau"}) {
    EXPECT_FALSE(LaBanTruoc(ten)) << ten;
  }
}

}  // namespace
