// Which existing files a page may replace, and the words for why a write failed.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "he_thong_tep_bo_nho.h"
#include "tournament/LoiGhi.h"

namespace {

constexpr char kGiai[] = "1\nDoi A#Tinh A#HLV A\n0\n0\n";
constexpr char kTrangCu[] =
    "<!DOCTYPE html>\n"
    "<html lang=\"vi\">\n"
    "<head>\n"
    "<meta charset=\"utf-8\">\n"
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
    "<title>B\xC3\xA1o c\xC3\xA1o gi\xE1\xBA\xA3i \xC4\x91\xE1\xBA\xA5u</title>\n"
    "<style>\n";

TEST(TuChoiGhiTrang, OnlyNothingAnEmptyFileOrAPageOfThisProgramIsReplaced) {
  HeThongTepBoNho heThong;
  heThong.muc["GiaiDau.txt"].noiDung = kGiai;
  heThong.muc["ban-sao.txt"].noiDung = kGiai;
  heThong.muc["rong.html"].noiDung = "";
  heThong.muc["trang.html"].noiDung = kTrangCu;
  heThong.muc["bai-lam.html"].noiDung = "<!DOCTYPE html>\n<html lang=\"vi\">\n<head>\n";
  heThong.muc["ghi-chu.txt"].noiDung = "Lop 10A1 thi dau thu bay\n";
  heThong.muc["thu-muc/x"].noiDung = "";
  struct {
    const char* trang;
    const char* tuChoi;  // null: allowed
  } cases[] = {
      {"khong-co.html", nullptr},
      {"rong.html", nullptr},
      {"trang.html", nullptr},
      {"thu-muc", nullptr},  // not a file: the write itself refuses and says why
      {"GiaiDau.txt",
       "Khong ghi trang bao cao vao file GiaiDau.txt: file do giong het file giai dau "
       "GiaiDau.txt, ghi de se mat du lieu. Vui long chon ten khac\n"},
      {"ban-sao.txt",
       "Khong ghi trang bao cao vao file ban-sao.txt: file do giong het file giai dau "
       "GiaiDau.txt, ghi de se mat du lieu. Vui long chon ten khac\n"},
      // Another page, another text: the user's, whatever its name.
      {"bai-lam.html",
       "Khong ghi trang bao cao vao file bai-lam.html: file do da co va khong phai trang bao cao "
       "cua giaidau, ghi de se mat noi dung cua no. Vui long chon ten khac, hoac xoa file do "
       "truoc\n"},
      {"ghi-chu.txt",
       "Khong ghi trang bao cao vao file ghi-chu.txt: file do da co va khong phai trang bao cao "
       "cua giaidau, ghi de se mat noi dung cua no. Vui long chon ten khac, hoac xoa file do "
       "truoc\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trang);
    const std::optional<std::string> tuChoi =
        loighi::TuChoiGhiTrang(heThong, c.trang, "GiaiDau.txt", kGiai);
    if (c.tuChoi == nullptr) {
      EXPECT_EQ(std::nullopt, tuChoi);
    } else {
      EXPECT_EQ(c.tuChoi, tuChoi.value_or("(allowed)"));
    }
  }
}

TEST(TuChoiGhiTrang, APathIsShownWhole) {
  HeThongTepBoNho heThong;
  const std::string dai = "thu-muc-rat-dai/" + std::string(70, 'a') + "/ghi-chu.txt";
  heThong.muc[dai].noiDung = "x";
  EXPECT_EQ("Khong ghi trang bao cao vao file " + dai +
                ": file do da co va khong phai trang bao cao cua giaidau, ghi de se mat noi dung "
                "cua no. Vui long chon ten khac, hoac xoa file do truoc\n",
            loighi::TuChoiGhiTrang(heThong, dai, "GiaiDau.txt", kGiai).value_or(""));
}

}  // namespace
