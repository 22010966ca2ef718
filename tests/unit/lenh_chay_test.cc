// The command line read into a value: each mode with its file and page, options before "--" and
// names after it, and the first argument that does not fit.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/LenhChay.h"

namespace {

// Puts brackets round each argument so that a trace shows where one ends and the next begins:
// {"--check", ""} becomes "[--check][]", which keeps an empty argument visible.
std::string ThanhChuoi(const std::vector<std::string>& thamSo) {
  std::string chuoi;
  for (const std::string& t : thamSo) chuoi += "[" + t + "]";
  return chuoi;
}

// Each row is read by LenhChay::Doc and checked on four fields. A command line without a file
// still gives tep the name GiaiDau.txt, even for --version and --help, which accept no file.
TEST(LenhChay, ReadsEachModeWithItsFileAndPage) {
  // A typed empty optional for the rows that expect no page file; the other rows write plain text
  // such as "p.html", which converts to the optional.
  const std::optional<std::string> khong;
  const struct {
    std::vector<std::string> thamSo;
    CheDo cheDo;
    std::string tep;
    std::optional<std::string> trang;
  } cases[] = {
      {{"--version"}, CheDo::kPhienBan, "GiaiDau.txt", khong},
      {{"--help"}, CheDo::kHuongDan, "GiaiDau.txt", khong},
      {{"--check"}, CheDo::kKiemTra, "GiaiDau.txt", khong},
      {{"--check", "giai/a.txt"}, CheDo::kKiemTra, "giai/a.txt", khong},
      // "-" alone is a name, not an option.
      {{"--check", "-"}, CheDo::kKiemTra, "-", khong},
      {{"--standings", "b.txt"}, CheDo::kXepHang, "b.txt", khong},
      {{"--standings", "--", "-b.txt"}, CheDo::kXepHang, "-b.txt", khong},
      {{"--check", "--", "--"}, CheDo::kKiemTra, "--", khong},
      {{"--html"}, CheDo::kHtml, "GiaiDau.txt", khong},
      {{"--html", "-o", "p.html", "a.txt"}, CheDo::kHtml, "a.txt", "p.html"},
      {{"--html", "a.txt", "-o", "p.html"}, CheDo::kHtml, "a.txt", "p.html"},
      // The page's name is whatever follows -o, an option's look included.
      {{"--html", "-o", "-x"}, CheDo::kHtml, "GiaiDau.txt", "-x"},
      {{"--html", "-o", "--"}, CheDo::kHtml, "GiaiDau.txt", "--"},
      // After "--", -o is a file's name.
      {{"--html", "--", "-o"}, CheDo::kHtml, "-o", khong},
      {{"--html", "-o", "p", "--", "-q"}, CheDo::kHtml, "-q", "p"},
      // "-" is standard output: no page file.
      {{"--html", "-o", "-", "a.txt"}, CheDo::kHtml, "a.txt", khong},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ThanhChuoi(c.thamSo));
    const LenhChay lenh = LenhChay::Doc(c.thamSo);
    // An empty thamSoSai means that the whole command line was accepted. Without this check a row
    // could pass with the right mode and file although an argument had been refused.
    EXPECT_EQ(std::optional<std::string>(), lenh.thamSoSai);
    EXPECT_EQ(c.cheDo, lenh.cheDo);
    EXPECT_EQ(c.tep, lenh.tep);
    // After "-o -" the field is as empty as when -o is not given, so ra alone cannot tell a caller
    // which of the two was typed.
    EXPECT_EQ(c.trang, lenh.ra);
  }
}

// Arguments are judged from the left and the first misfit is reported: {"--check", "a", "--bogus",
// "b"} gives "--bogus", although "b" would be a second file. An option that is repeated or lacks
// its value is named itself. In {"--html", "--", "-o", "p"} the "-o" has already been taken as the
// file, so "p" is the one too many.
TEST(LenhChay, NamesTheFirstArgumentThatDoesNotFit) {
  const struct {
    std::vector<std::string> thamSo;
    // May be the empty text: in the {""} row the refused argument is itself empty, which is a
    // different result from no refused argument.
    const char* thamSoSai;
  } cases[] = {
      {{"-h"}, "-h"},
      {{"--Version"}, "--Version"},
      {{"GiaiDau.txt"}, "GiaiDau.txt"},
      {{""}, ""},
      // The mode comes first, and one only.
      {{"GiaiDau.txt", "--check"}, "GiaiDau.txt"},
      {{"--version", "--help"}, "--help"},
      {{"--check", "--standings"}, "--standings"},
      // --help and --version take no file, nor "--".
      {{"--help", "x"}, "x"},
      {{"--help", "--"}, "--"},
      {{"--version", "-"}, "-"},
      // One file at most, and not an empty name.
      {{"--check", "a", "b"}, "b"},
      {{"--check", "--", "a", "b"}, "b"},
      {{"--html", "--", "-o", "p"}, "p"},
      {{"--check", ""}, ""},
      {{"--check", "a", "--bogus", "b"}, "--bogus"},
      {{"--standings", "-x", "a"}, "-x"},
      // -o is --html's alone, once, with a name.
      {{"--check", "-o", "p"}, "-o"},
      {{"--standings", "-o", "p"}, "-o"},
      {{"--html", "-o"}, "-o"},
      {{"--html", "a", "-o"}, "-o"},
      {{"--html", "-o", ""}, "-o"},
      {{"--html", "-o", "x", "-o", "y"}, "-o"},
      {{"--html", "-o", "-", "-o", "y"}, "-o"},
      {{"--html", "-o", "x", "a", "b"}, "b"},
      // The page's and the chat text's options: for those modes, once each.
      {{"--summary", "a", "b"}, "b"},
      {{"--summary", "-o", "x", "-o", "y"}, "-o"},
      {{"--html", "--title"}, "--title"},
      {{"--summary", "--title", "a", "--title", "b"}, "--title"},
      {{"--standings", "--title", "a"}, "--title"},
      {{"--check", "--title", "a"}, "--title"},
      {{"--summary", "--full"}, "--full"},
      {{"--html", "--full", "--full"}, "--full"},
      {{"--standings", "--full"}, "--full"},
      {{"--latest-date", "a", "b"}, "b"},
      {{"--latest-date", "-o", "p"}, "-o"},
      {{"--latest-date", "--title", "a"}, "--title"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ThanhChuoi(c.thamSo));
    // The expected text is compared with an optional. An optional without a value equals no text,
    // not even "", so the {""} row still fails if the empty argument is accepted.
    EXPECT_EQ(c.thamSoSai, LenhChay::Doc(c.thamSo).thamSoSai);
  }
}

// An empty value has nothing to show, so thamSoSai names the option before it and lyDoSai adds
// what is wrong with it.
TEST(LenhChay, SaysWhyAnEmptyPageNameIsRefused) {
  const LenhChay lenh = LenhChay::Doc({"--html", "-o", ""});
  EXPECT_EQ(std::optional<std::string>("-o"), lenh.thamSoSai);
  EXPECT_EQ("ten trang sau \"-o\" de trong", lenh.lyDoSai);
  // A second file is refused without any words in lyDoSai, so whoever reports a refusal must cope
  // with an empty reason and fall back on thamSoSai.
  EXPECT_EQ("", LenhChay::Doc({"--check", "a", "b"}).lyDoSai);
  // The words depend on the mode: the same empty name after -o is called "ten trang" under --html
  // and "ten file" under --summary.
  EXPECT_EQ("ten file sau \"-o\" de trong", LenhChay::Doc({"--summary", "-o", ""}).lyDoSai);
  EXPECT_EQ("ten giai sau \"--title\" de trong", LenhChay::Doc({"--html", "--title", ""}).lyDoSai);
}

// The name is checked as the settings' is, before anything is read or written.
TEST(LenhChay, RefusesATitleThatIsNotOneVisibleLine) {
  // The first row has two bad characters, U+202E and, further on, \x07; the reason names the
  // earlier one. Some literals are cut in two after a hex escape because the next character is
  // also a hex digit: without the cut, "\xAE" followed by "ai" would be read as one longer escape.
  const struct {
    std::vector<std::string> thamSo;
    std::string lyDo;
  } cases[] = {
      {{"--summary", "-o", "s.txt", "--title",
        "Gi\xE2\x80\xAE"
        "ai\x07"},
       "ten giai co ky tu dieu khien \\xE2\\x80\\xAE"},
      {{"--summary", "--title", "\xFF\xFE"}, "ten giai khong phai UTF-8"},
      {{"--html", "--title", "Giai\n10", "a.txt"}, "ten giai co ky tu dieu khien \\x0A"},
      {{"--html", "--title",
        "Giai\xE2\x80\xA8"
        "10"},
       "ten giai co ky tu xuong dong <U+2028>"},
      {{"--html", "--title", "\xEF\xBB\xBFGiai"}, "ten giai co ky tu khong nhin thay <U+FEFF>"},
      {{"--summary", "--title", std::string(201, 'G')}, "ten giai dai 201 ky tu, toi da 200"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ThanhChuoi(c.thamSo));
    const LenhChay lenh = LenhChay::Doc(c.thamSo);
    // The option is named instead of its value, so the text with control characters is not
    // repeated here; lyDoSai shows the offending character as an escape or a code point.
    EXPECT_EQ(std::optional<std::string>("--title"), lenh.thamSoSai);
    EXPECT_EQ(c.lyDo, lenh.lyDoSai);
  }
  // The limit is inclusive: 200 characters are accepted and kept whole in tieuDe, while the table
  // above has 201 refused.
  EXPECT_EQ(std::optional<std::string>(std::string(200, 'G')),
            LenhChay::Doc({"--summary", "--title", std::string(200, 'G')}).tieuDe);
}

TEST(LenhChay, ReadsThePageAndChatTextOptions) {
  // The file stands between two options, so an option that follows the file must still be read as
  // an option and not as a second file.
  const LenhChay tomTat = LenhChay::Doc({"--summary", "-o", "t.txt", "a.txt", "--title", "G"});
  EXPECT_EQ(std::optional<std::string>(), tomTat.thamSoSai);
  EXPECT_EQ(CheDo::kTomTat, tomTat.cheDo);
  EXPECT_EQ("a.txt", tomTat.tep);
  EXPECT_EQ(std::optional<std::string>("t.txt"), tomTat.ra);
  EXPECT_EQ(std::optional<std::string>("G"), tomTat.tieuDe);
  // No --full was given, so this is the default value.
  EXPECT_FALSE(tomTat.dayDu);
  EXPECT_EQ(std::optional<std::string>(), LenhChay::Doc({"--summary", "-o", "-"}).ra);
  // A title of "-" is a title, not standard output.
  const LenhChay trang = LenhChay::Doc({"--html", "--full", "--title", "-"});
  EXPECT_EQ(std::optional<std::string>(), trang.thamSoSai);
  EXPECT_TRUE(trang.dayDu);
  EXPECT_EQ(std::optional<std::string>("-"), trang.tieuDe);
  // --html does accept --full, as the lines above show, so false here comes from the missing
  // option and not from the mode.
  EXPECT_FALSE(LenhChay::Doc({"--html"}).dayDu);
  const LenhChay ngay = LenhChay::Doc({"--latest-date", "b.txt"});
  EXPECT_EQ(CheDo::kNgayMoiNhat, ngay.cheDo);
  EXPECT_EQ("b.txt", ngay.tep);
}

TEST(LenhChay, ReadsTheEditingModesAndTheRecountsDryRun) {
  const LenhChay them = LenhChay::Doc({"--add-match", "a.txt"});
  EXPECT_EQ(CheDo::kNhapKetQua, them.cheDo);
  EXPECT_EQ("a.txt", them.tep);
  // Both spellings must set the same flag and leave the argument after them to be read as the
  // file.
  for (const char* co : {"-n", "--dry-run"}) {
    SCOPED_TRACE(co);
    const LenhChay dem = LenhChay::Doc({"--recount", co, "b.txt"});
    EXPECT_EQ(std::optional<std::string>(), dem.thamSoSai);
    EXPECT_EQ(CheDo::kDemLai, dem.cheDo);
    EXPECT_TRUE(dem.chiXem);
    EXPECT_EQ("b.txt", dem.tep);
  }
  // A plain --recount is not a dry run; chiXem has to be asked for.
  EXPECT_FALSE(LenhChay::Doc({"--recount"}).chiXem);
  // Once, and for --recount alone.
  EXPECT_EQ(std::optional<std::string>("-n"), LenhChay::Doc({"--recount", "-n", "-n"}).thamSoSai);
  // An option in the wrong mode is reported exactly like a repeated one, by its name, so thamSoSai
  // alone does not say which rule was broken.
  EXPECT_EQ(std::optional<std::string>("-n"), LenhChay::Doc({"--check", "-n"}).thamSoSai);
  EXPECT_EQ(std::optional<std::string>("-n"), LenhChay::Doc({"--add-match", "-n"}).thamSoSai);
}

TEST(LenhChay, ReadsTheTieBreakOrderOfTheStandingsModes) {
  const struct {
    std::vector<std::string> thamSo;
    // std::nullopt stands for no --tiebreak on the command line. It keeps "nothing chosen" apart
    // from the three orders, so a caller can still tell whether the user asked for one.
    std::optional<xephang::ThuTu> thuTu;
  } cases[] = {
      {{"--standings"}, std::nullopt},
      {{"--standings", "--tiebreak", "gd"}, xephang::ThuTu::kHieuSo},
      {{"--standings", "a.txt", "--tiebreak", "gd-h2h"}, xephang::ThuTu::kHieuSoRoiDoiDau},
      {{"--html", "--tiebreak", "h2h", "-o", "p.html"}, xephang::ThuTu::kDoiDau},
      {{"--summary", "--tiebreak", "gd-h2h"}, xephang::ThuTu::kHieuSoRoiDoiDau},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ThanhChuoi(c.thamSo));
    const LenhChay lenh = LenhChay::Doc(c.thamSo);
    EXPECT_EQ(std::optional<std::string>(), lenh.thamSoSai);
    EXPECT_EQ(c.thuTu, lenh.ThuTuXepHang());
  }
  // Values are matched by exact case, so "H2H" is not "h2h". An unknown value is named itself,
  // while the empty value below is reported by the option's name.
  const LenhChay sai = LenhChay::Doc({"--standings", "--tiebreak", "H2H"});
  EXPECT_EQ(std::optional<std::string>("H2H"), sai.thamSoSai);
  EXPECT_EQ("thu tu xep hang sau \"--tiebreak\" la gd, gd-h2h hoac h2h", sai.lyDoSai);
  const LenhChay rong = LenhChay::Doc({"--html", "--tiebreak", ""});
  EXPECT_EQ(std::optional<std::string>("--tiebreak"), rong.thamSoSai);
  EXPECT_EQ("thu tu xep hang sau \"--tiebreak\" de trong", rong.lyDoSai);
  // Once, with a value, not "-", and for the standings' modes alone.
  const struct {
    std::vector<std::string> thamSo;
    // For --tiebreak, "-" has no special meaning as it has after -o: it is one more unknown value
    // and is named as such. With no value at all, the option is named.
    const char* thamSoSai;
  } loi[] = {
      {{"--standings", "--tiebreak", "gd", "--tiebreak", "h2h"}, "--tiebreak"},
      {{"--standings", "--tiebreak"}, "--tiebreak"},
      {{"--html", "--tiebreak", "-"}, "-"},
      {{"--check", "--tiebreak", "gd"}, "--tiebreak"},
      {{"--add-match", "--tiebreak", "gd"}, "--tiebreak"},
  };
  for (const auto& c : loi) {
    SCOPED_TRACE(ThanhChuoi(c.thamSo));
    EXPECT_EQ(c.thamSoSai, LenhChay::Doc(c.thamSo).thamSoSai);
  }
}

}  // namespace
