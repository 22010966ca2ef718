// Why the tournament file could not be opened, on a file system in memory: what is at its path,
// the folder looked in, the files near it there and what to do; and choice 1 writing it after
// its unchanged line.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "he_thong_tep_bo_nho.h"
#include "tournament/ChanDoanMoTep.h"
#include "tournament/QuanLyGiai.h"

namespace {

// The folder in this text is the current folder that the in-memory file system reports, so it fits
// only bare file names looked up while that folder is set.
constexpr char kKhongCoTrongThuMuc[] = "Khong co file GiaiDau.txt trong thu muc \"/lop/10A1\"\n";

// Each test lays out entries in memory, asks for the diagnosis as one string and compares the
// whole of it, so wording, line order and line ends are all pinned.
class ChanDoanMoTepTest : public ::testing::Test {
 protected:
  // Assigning a fresh entry replaces whatever stood at the path, its content and folder mark
  // included.
  void Tep(const std::string& duongDan) { heThong_.muc[duongDan] = HeThongTepBoNho::Muc{}; }
  // Only the kind changes here; an entry already at the path keeps its other fields.
  void ThuMuc(const std::string& duongDan) { heThong_.muc[duongDan].laTep = false; }
  std::string ChanDoan(const std::string& duongDan = "GiaiDau.txt") {
    std::ostringstream ra;
    chandoanmotep::Ghi(heThong_, duongDan, ra);
    return ra.str();
  }

  // GoogleTest builds a new fixture for each test, so entries never pass between tests, but inside
  // one test they add up from one ChanDoan call to the next.
  HeThongTepBoNho heThong_;
};

TEST_F(ChanDoanMoTepTest, MissingNamesTheFolderTheNearFilesAndWindowsHidingAnExtension) {
  Tep("GiaiDau (1).txt");
  Tep("GiaiDau.txt.txt");
  Tep("giaidau.TXT");
  Tep("output.TXT");
  Tep("GiaiDau.txt.giaidau-tmp-000001");
  ThuMuc("GiaiDau");  // a folder of a near name is not the file meant
  // Closeness ranks before byte order: "giaidau.TXT", differing only in case, precedes
  // "GiaiDau.txt.txt", though 'G' sorts below 'g'. The doubled extension also selects the Windows
  // advice, which takes the place of the general line on renaming.
  EXPECT_EQ(std::string(kKhongCoTrongThuMuc) +
                "Co file ten gan giong: \"giaidau.TXT\"\n"
                "Co file ten gan giong: \"GiaiDau.txt.txt\"\n"
                "Co file ten gan giong: \"GiaiDau (1).txt\"\n"
                "Windows thuong an phan mo rong cua ten file: \"GiaiDau.txt.txt\" hien ra la "
                "\"GiaiDau.txt\"\n"
                "De thay phan mo rong, bat \"File name extensions\" trong muc View cua File "
                "Explorer\n"
                "Sau do doi ten file \"GiaiDau.txt.txt\" thanh GiaiDau.txt\n",
            ChanDoan());
}

TEST_F(ChanDoanMoTepTest, AtMostFiveNearFilesThenAWordOnRenaming) {
  Tep("Giai Dau.txt");
  EXPECT_EQ(std::string(kKhongCoTrongThuMuc) +
                "Co file ten gan giong: \"Giai Dau.txt\"\n"
                "Neu file tren la file giai dau, hay doi ten no thanh GiaiDau.txt\n",
            ChanDoan());
  // "Giai Dau.txt" is still there, so these six make seven near names.
  for (const char* ten : {"GiaiDau (1).txt", "GiaiDau (2).txt", "GiaiDau - Copy.txt",
                          "GiaiDau.docx", "giai_dau.txt", "GIAIDAU"}) {
    Tep(ten);
  }
  // Four names match once case, spacing, underscore and extension are set aside, and they come
  // first in byte order. The fifth place goes to "GiaiDau (1).txt", since '(' sorts before '-';
  // "GiaiDau (2).txt" and "GiaiDau - Copy.txt" are cut. With several files listed, the advice
  // turns plural.
  EXPECT_EQ(std::string(kKhongCoTrongThuMuc) +
                "Co file ten gan giong: \"GIAIDAU\"\n"
                "Co file ten gan giong: \"Giai Dau.txt\"\n"
                "Co file ten gan giong: \"GiaiDau.docx\"\n"
                "Co file ten gan giong: \"giai_dau.txt\"\n"
                "Co file ten gan giong: \"GiaiDau (1).txt\"\n"
                "Neu mot trong cac file tren la file giai dau, hay doi ten no thanh GiaiDau.txt\n",
            ChanDoan());
}

// In the Windows zip's folder: the program, its launchers and a page it wrote are never offered
// for renaming, whatever the page is named.
TEST_F(ChanDoanMoTepTest, TheProgramsOwnFilesAreNoNearNames) {
  for (const char* ten : {"giaidau.exe", "Kiem tra GiaiDau.cmd", "GiaiDau.html", "HUONG-DAN.txt",
                          "GiaiDau (trang).txt"}) {
    Tep(ten);
  }
  // The content has to be set after Tep, which would reset it. This name has the same shape as the
  // near name "GiaiDau (1).txt", so the page's opening text is what rules it out.
  heThong_.muc["GiaiDau (trang).txt"].noiDung =
      "<!DOCTYPE html>\n<html lang=\"vi\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<title>B\xC3\xA1o c\xC3\xA1o gi\xE1\xBA\xA3i \xC4\x91\xE1\xBA\xA5u</title>\n<style>\n";
  EXPECT_EQ(std::string(kKhongCoTrongThuMuc) + "Khong co file nao ten gan giong trong thu muc do\n",
            ChanDoan());
}

TEST_F(ChanDoanMoTepTest, MissingWithNoNearFile) {
  Tep("output.TXT");
  Tep("DanhSachLop.txt");
  EXPECT_EQ(std::string(kKhongCoTrongThuMuc) + "Khong co file nao ten gan giong trong thu muc do\n",
            ChanDoan());
}

TEST_F(ChanDoanMoTepTest, SomethingInTheFilesPlaceIsNamedAndNoNearFileIsOffered) {
  Tep("GiaiDau.txt.txt");
  ThuMuc("GiaiDau.txt");
  EXPECT_EQ("GiaiDau.txt trong thu muc \"/lop/10A1\" la mot thu muc, khong phai file\n",
            ChanDoan());
  // The file replaces the folder at the same path. Nothing marks it unreadable: its mere presence
  // yields the message about reading rights, because the diagnosis is meant for a path whose
  // opening has already failed.
  Tep("GiaiDau.txt");
  EXPECT_EQ("Co file GiaiDau.txt trong thu muc \"/lop/10A1\" nhung khong co quyen doc file do\n",
            ChanDoan());
}

TEST_F(ChanDoanMoTepTest, TheFolderLookedInIsNamedInFull) {
  // A folder part joined to the current folder, with the separator of the system.
#ifdef _WIN32
  const std::string duLieu = "/lop/10A1\\du-lieu";
  const std::string khongCo = "/lop/10A1\\khong-co";
#else
  const std::string duLieu = "/lop/10A1/du-lieu";
  const std::string khongCo = "/lop/10A1/khong-co";
#endif
  Tep("GiaiDau.txt.txt");  // in the current folder alone
  // No entry is made for du-lieu itself; a file below it is enough for the folder to count as
  // existing, while khong-co has nothing below it and is reported missing.
  Tep("du-lieu/Giai Dau.txt");
  EXPECT_EQ("Khong co file GiaiDau.txt trong thu muc \"" + duLieu +
                "\"\n"
                "Co file ten gan giong: \"Giai Dau.txt\"\n"
                "Neu file tren la file giai dau, hay doi ten no thanh GiaiDau.txt\n",
            ChanDoan("du-lieu/GiaiDau.txt"));
  EXPECT_EQ("Khong co thu muc \"" + khongCo + "\"\n", ChanDoan("khong-co/GiaiDau.txt"));

  // An absolute path is not joined to the current folder. The long part must come out uncut, and
  // the folder named by a single tab must print as a backslash and t.
  const std::string dai = "/truong/" + std::string(60, 'x') + "/\t";
  Tep(dai + "/ghi-chu.txt");
  EXPECT_EQ("Khong co file giai.txt trong thu muc \"/truong/" + std::string(60, 'x') +
                "/\\t\"\n"
                "Khong co file nao ten gan giong trong thu muc do\n",
            ChanDoan(dai + "/giai.txt"));

  // With no current folder to name, the message falls back to a general phrase, yet the search
  // still finds the "GiaiDau.txt.txt" added at the start.
  heThong_.thuMucHienTai.clear();
  EXPECT_EQ(
      "Khong co file GiaiDau.txt trong thu muc dang lam viec\n"
      "Co file ten gan giong: \"GiaiDau.txt.txt\"\n"
      "Windows thuong an phan mo rong cua ten file: \"GiaiDau.txt.txt\" hien ra la "
      "\"GiaiDau.txt\"\n"
      "De thay phan mo rong, bat \"File name extensions\" trong muc View cua File Explorer\n"
      "Sau do doi ten file \"GiaiDau.txt.txt\" thanh GiaiDau.txt\n",
      ChanDoan());
}

TEST_F(ChanDoanMoTepTest, ChoiceOneKeepsItsLineAndSaysWhyOnTheOtherStream) {
  // Names in memory are matched by exact case, so this file does not open as GiaiDau.txt and is
  // offered as a near name.
  Tep("giaidau.txt");
  // Megabytes of records: not on the stack.
  const auto giai = std::make_unique<QuanLyGiai>(heThong_, "GiaiDau.txt", "output.TXT");
  std::ostringstream ra;
  std::ostringstream loiChuan;
  giai->NhapDanhSachDoiBongVaTranDauTuFile(ra, loiChuan);
  EXPECT_EQ("Mo file GiaiDau.txt khong thanh cong. Vui long kiem tra lai duong dan\n", ra.str());
  EXPECT_EQ(std::string(kKhongCoTrongThuMuc) +
                "Co file ten gan giong: \"giaidau.txt\"\n"
                "Neu file tren la file giai dau, hay doi ten no thanh GiaiDau.txt\n",
            loiChuan.str());
}

}  // namespace
