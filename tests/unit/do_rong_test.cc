#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "text/DoRong.h"

using namespace std::string_view_literals;

namespace {

struct Truong {
  std::string_view giaTri;
  std::size_t cot;
};

void KiemTra(const Truong* truong, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    SCOPED_TRACE(testing::Message() << "case " << i << ": \"" << truong[i].giaTri << "\"");
    EXPECT_EQ(truong[i].cot, bang::DoRong(truong[i].giaTri));
  }
}

}  // namespace

TEST(DoRong, AsciiCountsBytes) {
  const Truong cases[] = {
      {""sv, 0}, {"Doi A"sv, 5}, {"Hoang Anh Gia Lai"sv, 17}, {"\t\x01\x7F"sv, 3}, {"a\0b"sv, 3},
  };
  KiemTra(cases, std::size(cases));
}

TEST(DoRong, Utf8CountsColumns) {
  const Truong cases[] = {
      // Precomposed Vietnamese letters: two or three bytes, one column each.
      {"\xE1\xBB\x85"sv, 1},  // U+1EC5
      {"Nguy\xE1\xBB\x85n V\xC4\x83n To\xC3\xA0n"sv, 15},
      {"Ti\xE1\xBB\x81n v\xE1\xBB\x87"sv, 7},
      {"\xC4\x90\xC3\xA0m Ti\xE1\xBA\xBFn D\xC5\xA9ng"sv, 13},
      // Decomposed: a base letter and combining marks (Mn) that take no column.
      {"e\xCC\x82\xCC\x83"sv, 1},
      {"Nguye\xCC\x82\xCC\x83n"sv, 6},
      {"\xCC\x81"sv, 0},
      {"\xCC\xAFx\xCD\xAF\xCD\xB0"sv, 2},  // U+032F x U+036F U+0370: end of the first mark range
      {"\xF3\xA0\x87\xAF"sv, 0},           // U+E01EF: the last mark
      {"O\xE2\x83\x9D"sv, 1},              // U+20DD, an enclosing mark (Me)
      {"\xE3\x82\x99"sv, 0},               // U+3099: a mark although East Asian Wide
      {"\xEF\xB8\x8F"sv, 0},               // U+FE0F variation selector
      // East Asian Wide and Fullwidth: two columns.
      {"\xE4\xB8\xAD"sv, 2},  // U+4E2D
      {"S\xC3\xA2n \xE4\xB8\xAD\xE5\x9B\xBD"sv, 8},
      {"\xEF\xBC\xA1"sv, 2},  // U+FF21 fullwidth A
      {"\xE3\x80\x80"sv, 2},  // U+3000 ideographic space
      {"\xEA\xB0\x80"sv, 2},  // U+AC00 Hangul syllable
      {"\xE1\x84\x80"sv, 2},  // U+1100 leading jamo
      // A medial vowel or final consonant joins the leading one before it, as terminals draw
      // them: "한국" decomposed takes the columns of its two syllables.
      {"\xE1\x85\xA1"sv, 0},                                      // U+1161 vowel jamo
      {"\xE1\x85\xA0\xE1\x87\xBF\xED\x9E\xB0\xED\x9F\xBF"sv, 0},  // U+1160 U+11FF U+D7B0 U+D7FF
      {"\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB\xE1\x84\x80\xE1\x85\xAE\xE1\x86\xA8"sv, 4},
      {"\xED\x95\x9C\xEA\xB5\xAD"sv, 4},              // the same, precomposed
      {"\xE1\x85\x9F\xE1\x88\x80\xED\x9E\xAF"sv, 4},  // U+115F U+1200 U+D7AF: around them
      {"\xF0\x9F\x98\x80"sv, 2},                      // U+1F600
      {"\xF0\xAF\xBF\xBD"sv, 2},  // U+2FFFD, unassigned in a plane of ideographs
      // Everything else counts one column, whatever a terminal makes of it.
      {"\xEF\xBD\xB6"sv, 1},  // U+FF76 halfwidth katakana
      {"\xE2\x80\x8B"sv, 1},  // U+200B zero width space (Cf)
      {"\xC2\xAD"sv, 1},      // U+00AD soft hyphen
      {"\xC2\x85\t"sv, 2},    // U+0085 and a tab: controls
      {"\xCD\xB8"sv, 1},      // U+0378 unassigned
      {"\xEE\x80\x80"sv, 1},  // U+E000 private use
      {"\xE0\xA0\x80\xEF\xBF\xBD\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"sv,
       4},  // U+0800 U+FFFD U+10000 U+10FFFF: the ends of each sequence length
      {"\xED\x9F\xBF\xEE\x80\x80"sv, 1},  // U+D7FF (a final jamo) U+E000 around the surrogates
  };
  KiemTra(cases, std::size(cases));
}

TEST(DoRong, InvalidUtf8CountsEveryByteOfTheWholeValue) {
  const Truong cases[] = {
      {"Nguy\xEAn"sv, 6},  // the same name in a single-byte code page
      {"a\x80z"sv, 3},     // stray continuation byte
      {"\xBF"sv, 1},
      {"Nguy\xE1\xBB"sv, 6},  // sequence cut by the end of the value
      {"\xE1\xBBx"sv, 3},     // sequence cut by an ASCII byte
      {"\xF0\x9F\x98"sv, 3},
      {"\xC0\xAF"sv, 2},  // overlong forms
      {"\xC1\xBF"sv, 2},
      {"\xE0\x80\xAF"sv, 3},
      {"\xE0\x9F\xBF"sv, 3},
      {"\xF0\x80\x80\xAF"sv, 4},
      {"\xF0\x8F\xBF\xBF"sv, 4},
      {"\xED\xA0\x80"sv, 3},  // surrogates U+D800 and U+DFFF
      {"\xED\xBF\xBF"sv, 3},
      {"\xF4\x90\x80\x80"sv, 4},  // past U+10FFFF
      {"\xF5\x80\x80\x80"sv, 4},  // bytes 0xF5 to 0xFF never occur
      {"\xF8\x88\x80\x80\x80"sv, 5},
      {"\xFE"sv, 1},
      {"\xFF"sv, 1},
      // One bad byte makes the valid letters around it count bytes too.
      {"Nguy\xE1\xBB\x85n\xE9"sv, 9},
      {"\xE4\xB8\xAD\xFF"sv, 4},
      {"e\xCC\x81\xC0"sv, 4},
  };
  KiemTra(cases, std::size(cases));
}
