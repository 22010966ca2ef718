// How a value from outside is shown in a message: escaped and cut by one rule.
#include <gtest/gtest.h>

#include <string>

#include "text/HienThi.h"

namespace {

std::string Lap(const std::string& chu, int lan) {
  std::string ra;
  for (int i = 0; i < lan; ++i) ra += chu;
  return ra;
}

TEST(HienThi, EscapesWhatATerminalWouldActOnAndCutsAtSixtyColumns) {
  struct {
    const char* moTa;
    std::string giaTri;
    std::string hienThi;
  } cases[] = {
      {"plain ASCII", "Ha Noi FC", "Ha Noi FC"},
      {"empty", "", ""},
      {"UTF-8 letters, as they are", "H\xC3\xA0 N\xE1\xBB\x99i", "H\xC3\xA0 N\xE1\xBB\x99i"},
      {"C0 controls and DEL", std::string("a\tb\x1B[31m\x7F\0c", 11), "a\\tb\\x1B[31m\\x7F\\x00c"},
      {"a C1 control and a bidi override in UTF-8", "x\xC2\x9By\xE2\x80\xAEz",
       "x\\xC2\\x9By\\xE2\\x80\\xAEz"},
      {"bytes that are not UTF-8, each alone", "C\xF9ong \xC3", "C\\xF9ong \\xC3"},
      {"a C1 control beside a byte that is not UTF-8", "\xF9\xC2\x92", "\\xF9\\xC2\\x92"},
      {"characters no one can see, by their code point",
       "a\xC2\xA0"
       "b\xE2\x80\x8B"
       "c\xEF\xBB\xBF\xC2\xAD\xE2\x81\xA0"
       "d\xF3\xA0\x80\x81",
       "a<U+00A0>b<U+200B>c<U+FEFF><U+00AD><U+2060>d<U+E0001>"},
      {"a visible space and a visible letter after U+00A0 stay", "\xC2\xA1 \xC2\xA2",
       "\xC2\xA1 \xC2\xA2"},
      // They look like a space, or like nothing: en space, thin space, medium mathematical
      // space, Ogham space mark, ideographic space, blank Braille pattern.
      {"spaces other than U+0020, by their code point",
       "a\xE2\x80\x82"
       "b\xE2\x80\x89"
       "c\xE2\x81\x9F"
       "d\xE1\x9A\x80"
       "e\xE3\x80\x80"
       "f\xE2\xA0\x80g",
       "a<U+2002>b<U+2009>c<U+205F>d<U+1680>e<U+3000>f<U+2800>g"},
      {"sixty columns, whole", std::string(60, 'x'), std::string(60, 'x')},
      {"sixty-one columns, cut", std::string(61, 'x'), std::string(60, 'x') + "..."},
      // 180 bytes, sixty letters: all of it shows.
      {"Vietnamese letters count a column each", Lap("\xE1\xBB\x87", 60), Lap("\xE1\xBB\x87", 60)},
      {"marks take no column", Lap("e\xCC\x82\xCC\xA3", 60) + "x",
       Lap("e\xCC\x82\xCC\xA3", 60) + "..."},
      // Marks take no column: without a limit of their own, a letter with thousands of them
      // would make the message as long as the line.
      {"thirty marks on one letter, no more", "a" + Lap("\xCC\x81", 100) + "b",
       "a" + Lap("\xCC\x81", 30) + "..."},
      {"the count of marks starts again at each letter", Lap("a" + Lap("\xCC\x81", 30), 2),
       Lap("a" + Lap("\xCC\x81", 30), 2)},
      {"a wide letter takes two", Lap("\xE4\xB8\xAD", 31), Lap("\xE4\xB8\xAD", 30) + "..."},
      // What is shown counts: \x1B takes four columns, <U+00A0> eight.
      {"escapes count as shown", std::string(15, '\x1B'), Lap("\\x1B", 15)},
      {"an escape that does not fit is left out whole", std::string(59, 'x') + "\x1B",
       std::string(59, 'x') + "..."},
      {"an invisible character that does not fit", std::string(53, 'x') + "\xC2\xA0y",
       std::string(53, 'x') + "..."},
      {"tabs as \\t", "a\tb\t\tc", "a\\tb\\t\\tc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moTa);
    EXPECT_EQ(c.hienThi, hienthi::GiaTri(c.giaTri));
  }
}

TEST(HienThi, APathIsEscapedTheSameWayButNeverCut) {
  const std::string dai =
      "/home/" + std::string(50, 'x') + "/Gi\xE1\xBA\xA3i \xC4\x90\xE1\xBA\xA5u";
  EXPECT_EQ(dai, hienthi::DuongDan(dai));
  EXPECT_EQ(
      "C:\\Users\\" + std::string(40, 'y') + "\\a\\x1B[2J<U+200B>\\xF9\\t",
      hienthi::DuongDan("C:\\Users\\" + std::string(40, 'y') + "\\a\x1B[2J\xE2\x80\x8B\xF9\t"));
}

// Two names a message compares must not look the same where they differ past the cut.
TEST(HienThi, TwoNamesThatDifferNeverShowAlike) {
  const std::string dai = "Cau lac bo bong da " + std::string(45, 'x');  // 64 columns
  struct {
    const char* moTa;
    std::string giaTri;
    std::string khac;
    std::string hienThi;
  } cases[] = {
      {"short names, as they are", "Ha Noi FC", "Ha Noi FC ", "Ha Noi FC"},
      {"the same name", dai, dai, dai.substr(0, 60) + "..."},
      {"differing inside the cut, cut as always", "a" + dai, "b" + dai,
       "a" + dai.substr(0, 59) + "..."},
      {"a space at the end past the cut", dai + " ", dai, "..." + std::string(10, 'x') + " "},
      {"the other side of it", dai, dai + " ", "..." + std::string(10, 'x')},
      {"two spaces in a row past the cut", dai + "  y", dai + " y",
       "..." + std::string(9, 'x') + "  y"},
      // Ten characters back, not ten bytes: a letter is not cut in two.
      {"starting at a whole letter", dai + Lap("\xE1\xBB\x87", 12) + "a",
       dai + Lap("\xE1\xBB\x87", 12) + "b", "..." + Lap("\xE1\xBB\x87", 10) + "a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moTa);
    EXPECT_EQ(c.hienThi, hienthi::GiaTriKhacVoi(c.giaTri, c.khac));
  }
}

TEST(HienThi, CodePointHasAtLeastFourDigits) {
  EXPECT_EQ("U+0041", hienthi::MaSo(0x41));
  EXPECT_EQ("U+00D0", hienthi::MaSo(0xD0));
  EXPECT_EQ("U+FEFF", hienthi::MaSo(0xFEFF));
  EXPECT_EQ("U+E0001", hienthi::MaSo(0xE0001));
  EXPECT_EQ("U+10FFFF", hienthi::MaSo(0x10FFFF));
}

}  // namespace
