// Which names in a folder are near the name of a missing file, and how near: other case, one
// extension too many, the same stem folded, the stem with something added; nothing else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tournament/TenTepGan.h"

namespace {

using tentepgan::DoGan;

TEST(TenTepGan, HowNearEachNameIs) {
  const struct {
    const char* tenCan;
    const char* ten;
    DoGan doGan;
  } cases[] = {
      {"GiaiDau.txt", "giaidau.txt", DoGan::kKhacChuHoa},
      {"GiaiDau.txt", "GIAIDAU.TXT", DoGan::kKhacChuHoa},
      {"GiaiDau.txt", "GiaiDau.txt.txt", DoGan::kThemDuoi},
      {"GiaiDau.txt", "GiaiDau.txt.bak", DoGan::kThemDuoi},
      {"GiaiDau.txt", "giaidau.TXT.txt", DoGan::kThemDuoi},
      {"GiaiDau", "GiaiDau.txt", DoGan::kThemDuoi},
      {"GiaiDau.txt", "GiaiDau.docx", DoGan::kCungGoc},
      {"GiaiDau.txt", "GiaiDau", DoGan::kCungGoc},
      {"GiaiDau.txt", "Giai Dau.txt", DoGan::kCungGoc},
      {"GiaiDau.txt", "giai_dau.txt", DoGan::kCungGoc},
      {"GiaiDau.txt", "GIAI-DAU.TXT", DoGan::kCungGoc},
      {"GiaiDau.txt", "Giải Đấu.txt", DoGan::kCungGoc},
      // The same letters decomposed, as some systems store names.
      {"GiaiDau.txt",
       "Gia\xCC\x89i \xC4\x90"
       "a\xCC\x82\xCC\x81u.txt",
       DoGan::kCungGoc},
      {"GiaiDau.txt", "GiaiDau (1).txt", DoGan::kChuaGoc},
      {"GiaiDau.txt", "GiaiDau - Copy.txt", DoGan::kChuaGoc},
      {"GiaiDau.txt", "Copy of GiaiDau.txt", DoGan::kChuaGoc},
      {"GiaiDau.txt", "GiaiDau.txt.old.bak", DoGan::kChuaGoc},
      // The program's own files, as the zip and an install lay them out: never the data.
      {"GiaiDau.txt", "giaidau.exe", DoGan::kKhongGan},
      {"GiaiDau.txt", "GIAIDAU.EXE", DoGan::kKhongGan},
      {"GiaiDau.txt", "giaidau", DoGan::kKhongGan},
      {"GiaiDau.txt", "Kiem tra GiaiDau.cmd", DoGan::kKhongGan},
      {"GiaiDau.txt", "Kiem tra GiaiDau.cmd.lnk", DoGan::kKhongGan},
      {"GiaiDau.txt", "GiaiDau.html", DoGan::kKhongGan},
      {"GiaiDau.txt", "GiaiDau.txt.htm", DoGan::kKhongGan},
      {"GiaiDau.txt", "GiaiDau.txt.", DoGan::kChuaGoc},
      // The settings file, however near its name is.
      {"CaiDat", "CaiDat.txt", DoGan::kKhongGan},
      {"caidat.txt", "CaiDat.txt", DoGan::kKhongGan},
      {"CaiDat.txt.txt", "caidat.TXT", DoGan::kKhongGan},
      {"Cai Dat.txt", "CaiDat.txt", DoGan::kKhongGan},
      {"CaiDat.txt", "CaiDat (1).txt", DoGan::kChuaGoc},
      {"data", "data2.csv", DoGan::kChuaGoc},
      // Not near: the name itself, a temporary report, an extension alone, other names.
      {"GiaiDau.txt", "GiaiDau.txt", DoGan::kKhongGan},
      {"GiaiDau.txt", "GiaiDau.txt.giaidau-tmp-a1B2c3", DoGan::kKhongGan},
      // The previous version kept by an edit, in either case, and its temporary file.
      {"GiaiDau.txt", "GiaiDau (ban truoc).txt", DoGan::kKhongGan},
      {"giaidau.txt", "GiaiDau (ban truoc).txt", DoGan::kKhongGan},
      {"GiaiDau.txt", "GiaiDau (ban truoc).txt.giaidau-tmp-a1B2c3", DoGan::kKhongGan},
      {"giai", "giai (ban truoc)", DoGan::kKhongGan},
      {"GiaiDau.txt", "output.TXT", DoGan::kKhongGan},
      {"GiaiDau.txt", "Giai.txt", DoGan::kKhongGan},
      {"GiaiDau.txt", "DoiBong.txt", DoGan::kKhongGan},
      {"GiaiDau.txt", ".txt", DoGan::kKhongGan},
      {"", "GiaiDau.txt", DoGan::kKhongGan},
      {".txt", "a.txt", DoGan::kKhongGan},
      // A stem of fewer than four letters is near only an equal one.
      {"abc.txt", "ABC.csv", DoGan::kCungGoc},
      {"abc.txt", "a_b-c", DoGan::kCungGoc},
      {"abc.txt", "abc (1).txt", DoGan::kKhongGan},
      {"abc.txt", "Labcd.txt", DoGan::kKhongGan},
      {"Giải.txt", "giai (1).txt", DoGan::kChuaGoc},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tenCan) + " / " + c.ten);
    EXPECT_EQ(c.doGan, tentepgan::SoSanh(c.tenCan, c.ten));
  }
}

TEST(TenTepGan, NearOnesOnlyNearestFirstThenInByteOrder) {
  const std::vector<std::string> ten = {
      "output.TXT",      "GiaiDau (2).txt", "GiaiDau.docx", "GiaiDau.txt.txt", "giaidau.TXT",
      "GiaiDau (1).txt", "GiaiDau.txt",     "Giai Dau.txt", "ghi-chu.txt",     "GIAIDAU.txt",
  };
  const std::vector<tentepgan::TenGan> gan = tentepgan::XepTenGan("GiaiDau.txt", ten);
  std::vector<std::string> thuTu;
  for (const tentepgan::TenGan& g : gan) thuTu.push_back(g.ten);
  EXPECT_EQ(
      (std::vector<std::string>{"GIAIDAU.txt", "giaidau.TXT", "GiaiDau.txt.txt", "Giai Dau.txt",
                                "GiaiDau.docx", "GiaiDau (1).txt", "GiaiDau (2).txt"}),
      thuTu);
  EXPECT_EQ(DoGan::kThemDuoi, gan[2].doGan);
}

}  // namespace
