// Characters no one can see and letters that only look Latin, as the warnings find them.
#include <gtest/gtest.h>

#include "text/ChuGiong.h"
#include "text/VoHinh.h"

namespace {

// The edges of the generated table, against Unicode 14.0's DerivedCoreProperties.txt.
TEST(VoHinh, HoldsTheDefaultIgnorablesAndTheNoBreakSpaces) {
  const char32_t voHinh[] = {0x00A0, 0x00AD, 0x034F,  0x061C,  0x115F,  0x1160, 0x17B4,
                             0x180B, 0x180F, 0x2007,  0x200B,  0x200D,  0x200F, 0x202A,
                             0x202F, 0x2060, 0x206F,  0x3164,  0xFE00,  0xFE0F, 0xFEFF,
                             0xFFA0, 0xFFF8, 0x1BCA3, 0x1D173, 0xE0000, 0xE0FFF};
  for (const char32_t c : voHinh) EXPECT_TRUE(vohinh::LaVoHinh(c)) << std::hex << c;
  // Spaces that show, C1 controls, and format characters that show (Prepended_Concatenation_Mark,
  // the interlinear annotations, the Egyptian format controls).
  const char32_t thay[] = {' ',    'a',    0x0085, 0x009F, 0x00A1,  0x00AC,  0x0600,
                           0x06DD, 0x1680, 0x2000, 0x2006, 0x2008,  0x2010,  0x2029,
                           0x205F, 0x3000, 0xFFF9, 0xFFFB, 0x13430, 0x110BD, 0xE1000};
  for (const char32_t c : thay) EXPECT_FALSE(vohinh::LaVoHinh(c)) << std::hex << c;
}

TEST(VoHinh, SpacesThatAreNotU0020AreOdd) {
  for (const char32_t c : {0x1680, 0x2000, 0x2002, 0x2009, 0x200A, 0x205F, 0x3000, 0x2800}) {
    EXPECT_TRUE(vohinh::LaKhoangTrangLa(c)) << std::hex << c;
  }
  // U+2007 is a no-break space, said as such; the others show as themselves.
  for (const char32_t c : {0x20, 0xA0, 0x2007, 0x200B, 0x2801, 0x2010, 0x61}) {
    EXPECT_FALSE(vohinh::LaKhoangTrangLa(c)) << std::hex << c;
  }
  EXPECT_EQ(char32_t{0x3000}, vohinh::TimKhoangTrangLa("L\xE1\xBB\x9Bp\xE3\x80\x80"
                                                       "10A1"));
  EXPECT_EQ(char32_t{0}, vohinh::TimKhoangTrangLa("L\xE1\xBB\x9Bp 10A1\xC2\xA0"));
}

TEST(VoHinh, FindsTheFirstInWellFormedUtf8Only) {
  EXPECT_EQ(char32_t{0}, vohinh::TimVoHinh("Ha Noi"));
  EXPECT_EQ(char32_t{0}, vohinh::TimVoHinh(""));
  EXPECT_EQ(char32_t{0xFEFF}, vohinh::TimVoHinh("\xEF\xBB\xBF"
                                                "1"));
  EXPECT_EQ(char32_t{0x200B}, vohinh::TimVoHinh("Ha\xE2\x80\x8BNoi\xC2\xA0"));
  // A legacy byte beside it does not hide it; a legacy A0 alone is no space.
  EXPECT_EQ(char32_t{0xA0}, vohinh::TimVoHinh("C\xF9ng\xC2\xA0"));
  EXPECT_EQ(char32_t{0}, vohinh::TimVoHinh("C\xA0ng"));
}

TEST(ChuGiong, NamesTheLookAlikeInALatinName) {
  struct {
    const char* ten;
    char32_t giong;
  } cases[] = {
      {"Ha Noi", 0},
      {"\xC4\x90\xE1\xBB\x97 V\xC4\x83n \xC4\x90\xE1\xBB\xA9\x63", 0},  // Đỗ Văn Đức
      {"\xC3\x90o Van Duc", 0xD0},                                      // Ðo, eth
      {"ph\xC3\xB0ong \xC3\xB0\xE1\xBB\xA9\x63", 0xF0},  // phðong ðức: the second
      {"G. Sigur\xC3\xB0sson", 0},                       // Icelandic, inside a word
      {"Sigur\xC3\xB0sson \xD0\xBE", 0x043E},
      {"Ha N\xD0\xBEi", 0x043E},  // Cyrillic o
      {"\xCE\x9F"
       "lympic",
       0x039F},                                                 // Greek Omicron
      {"\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", 0},  // all Cyrillic: Москва
      {"\xCE\x9F\xCE\xBB\xCF\x85\xCE\xBC\xCF\x80\xCE\xB9\xCE\xB1", 0},  // all Greek
      {"Omega \xCE\xA9", 0},         // a Greek letter of its own shape
      {"C\xF9ng \xD0\xBE", 0x043E},  // a legacy byte is skipped
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ten);
    EXPECT_EQ(c.giong, chugiong::TimChuGiong(c.ten));
  }
}

}  // namespace
