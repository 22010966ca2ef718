// Which existing files a page may replace, and the words for why a write failed.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "he_thong_tep_bo_nho.h"
#include "tournament/LoiGhi.h"

namespace {

// The tournament file's text. It is passed to TuChoiGhiTrang and also stored under two names, so
// that both the file itself and a copy of it are found by content.
constexpr char kGiai[] = "1\nDoi A#Tinh A#HLV A\n0\n0\n";
// The head of a page with the fixed title and no generator line. It breaks off at the style
// element, so the opening lines must be enough to recognise a page.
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
  // The same text under another name: the refusal must come from comparing contents, since the
  // name gives no hint that tournament data would be lost.
  heThong.muc["ban-sao.txt"].noiDung = kGiai;
  heThong.muc["rong.html"].noiDung = "";
  heThong.muc["trang.html"].noiDung = kTrangCu;
  // Shares its first three lines with kTrangCu and is still refused, so a common HTML opening does
  // not make a file a page of this program.
  heThong.muc["bai-lam.html"].noiDung = "<!DOCTYPE html>\n<html lang=\"vi\">\n<head>\n";
  heThong.muc["ghi-chu.txt"].noiDung = "Lop 10A1 thi dau thu bay\n";
  // Only a file beneath thu-muc is stored, which makes "thu-muc" in the table a name that exists
  // without being a file.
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
    // Without a last argument the kind is the report page, as "trang bao cao" in the expected
    // words shows; the next test passes the kind itself.
    const std::optional<std::string> tuChoi =
        loighi::TuChoiGhiTrang(heThong, c.trang, "GiaiDau.txt", kGiai);
    if (c.tuChoi == nullptr) {
      EXPECT_EQ(std::nullopt, tuChoi);
    } else {
      // If a refusal is missing, "(allowed)" takes its place, so the failure message says what
      // happened instead of reading an empty optional.
      EXPECT_EQ(c.tuChoi, tuChoi.value_or("(allowed)"));
    }
  }
}

// Recognition goes by kind: moi.html may be replaced by a page but not by a chat text, and
// tom-tat.txt the other way round.
TEST(TuChoiGhiTrang, APageWithAnyTitleOrAChatTextOfThisProgramIsReplacedByItsKindOnly) {
  HeThongTepBoNho heThong;
  heThong.muc["GiaiDau.txt"].noiDung = kGiai;
  // Here the title is the user's own, so it cannot identify the page; the generator line, which
  // kTrangCu lacks, sets this head apart.
  heThong.muc["moi.html"].noiDung =
      "<!DOCTYPE html>\n<html lang=\"vi\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<meta name=\"generator\" content=\"giaidau\">\n"
      "<title>Giải lớp 10 &lt;A&gt;</title>\n";
  heThong.muc["trang.html"].noiDung = kTrangCu;
  heThong.muc["tom-tat.txt"].noiDung =
      "\xEF\xBB\xBFGiải\nCập nhật sau các trận đến ngày 05/10/2026.\n";
  heThong.muc["chua-co.txt"].noiDung = "\xEF\xBB\xBFG\nChưa có trận đấu nào.\n";
  // The same text as chua-co.txt but without the byte order mark, and it is refused: the mark is
  // part of what identifies a chat text.
  heThong.muc["khong-bom.txt"].noiDung = "G\nChưa có trận đấu nào.\n";
  // The longest name, of characters of four bytes each.
  std::string tenDai;
  // 200 characters of four bytes make 800 bytes. With the three-byte mark and the line break, the
  // second line starts after 804 bytes, so a check that reads just the start of a file must reach
  // beyond that.
  for (int i = 0; i < 200; ++i) tenDai += "\xF0\x9F\x8F\x86";
  heThong.muc["ten-dai.txt"].noiDung = "\xEF\xBB\xBF" + tenDai + "\nChưa có trận đấu nào.\n";
  // Links to the settings file, empty or not: the write would replace it.
  heThong.muc["giai/CaiDat.txt"].noiDung = "";
  // The link's target is empty, and an empty file may otherwise be replaced, so the check on the
  // link must win over that rule.
  heThong.lienKet["giai/x.html"] = "giai/CaiDat.txt";
  // The content is a valid chat text, which would be replaceable under another name. The refusal
  // of s.txt therefore rests on where the link leads and not on what the file holds.
  heThong.muc["giai/caidat.txt"].noiDung = "\xEF\xBB\xBFG\nChưa có trận đấu nào.\n";
  heThong.lienKet["s.txt"] = "giai/caidat.txt";
  // This and the next text are the fixed parts of the refusal; the rows put the path before them
  // and the kind's name between them.
  const std::string khongPhai = ": file do da co va khong phai ";
  const std::string sau =
      " cua giaidau, ghi de se mat noi dung cua no. Vui long chon ten khac, hoac xoa file do "
      "truoc\n";
  struct {
    const char* dich;
    loighi::LoaiBan loai;
    // The texts are joined at run time, hence std::string and an empty text for "allowed" in place
    // of the null pointer of the test above.
    std::string tuChoi;  // empty: allowed
  } cases[] = {
      {"moi.html", loighi::LoaiBan::kTrang, ""},
      {"trang.html", loighi::LoaiBan::kTrang, ""},
      {"tom-tat.txt", loighi::LoaiBan::kTomTat, ""},
      {"chua-co.txt", loighi::LoaiBan::kTomTat, ""},
      {"ten-dai.txt", loighi::LoaiBan::kTomTat, ""},
      {"giai/x.html", loighi::LoaiBan::kTrang,
       "Khong ghi trang bao cao vao file giai/x.html: do la loi tat (lien ket) toi file cai dat "
       "cua giai giai/CaiDat.txt. Vui long chon ten khac\n"},
      {"s.txt", loighi::LoaiBan::kTomTat,
       "Khong ghi ban tom tat vao file s.txt: do la loi tat (lien ket) toi file cai dat cua giai "
       "giai/caidat.txt. Vui long chon ten khac\n"},
      {"khong-co.txt", loighi::LoaiBan::kTomTat, ""},
      {"tom-tat.txt", loighi::LoaiBan::kTrang,
       "Khong ghi trang bao cao vao file tom-tat.txt" + khongPhai + "trang bao cao" + sau},
      {"moi.html", loighi::LoaiBan::kTomTat,
       "Khong ghi ban tom tat vao file moi.html" + khongPhai + "ban tom tat" + sau},
      {"khong-bom.txt", loighi::LoaiBan::kTomTat,
       "Khong ghi ban tom tat vao file khong-bom.txt" + khongPhai + "ban tom tat" + sau},
      {"GiaiDau.txt", loighi::LoaiBan::kTomTat,
       "Khong ghi ban tom tat vao file GiaiDau.txt: file do giong het file giai dau GiaiDau.txt, "
       "ghi de se mat du lieu. Vui long chon ten khac\n"},
      // The settings file's name, there or not, in any case: written, it would be read.
      {"giai/CaiDat.txt", loighi::LoaiBan::kTomTat,
       "Khong ghi ban tom tat vao file giai/CaiDat.txt: ten do danh cho file cai dat cua giai. "
       "Vui long chon ten khac\n"},
      {"caidat.TXT", loighi::LoaiBan::kTrang,
       "Khong ghi trang bao cao vao file caidat.TXT: ten do danh cho file cai dat cua giai. "
       "Vui long chon ten khac\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dich);
    // An allowed write gives no value, which value_or turns into the empty text that the rows use
    // for it.
    EXPECT_EQ(c.tuChoi,
              loighi::TuChoiGhiTrang(heThong, c.dich, "GiaiDau.txt", kGiai, c.loai).value_or(""));
  }
}

TEST(TuChoiGhiTrang, APathIsShownWhole) {
  HeThongTepBoNho heThong;
  // The path has 98 characters: 16 for the directory, 70 letters and 12 for the end. That is long
  // enough to show up any shortening in the message.
  const std::string dai = "thu-muc-rat-dai/" + std::string(70, 'a') + "/ghi-chu.txt";
  // One letter is neither empty nor a page, so the write is refused and there is a message to look
  // at.
  heThong.muc[dai].noiDung = "x";
  EXPECT_EQ("Khong ghi trang bao cao vao file " + dai +
                ": file do da co va khong phai trang bao cao cua giaidau, ghi de se mat noi dung "
                "cua no. Vui long chon ten khac, hoac xoa file do truoc\n",
            loighi::TuChoiGhiTrang(heThong, dai, "GiaiDau.txt", kGiai).value_or(""));
}

}  // namespace
