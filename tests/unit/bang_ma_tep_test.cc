// What a text read is written in. ASCII is looked at 64 bytes at a time and the rest a
// character at a time, so a byte beyond ASCII must count at every place of such a step and
// after the last one.
#include <gtest/gtest.h>

#include <string>

#include "tournament/BangMaTep.h"

using canhbao::BangMa;

TEST(BangMaCua, FindsWhatStandsAnywhereInALongText) {
  const std::string ascii(2 * 64 + 8, 'a');
  EXPECT_EQ(BangMa::kAscii, canhbao::BangMaCua(ascii));
  EXPECT_EQ(BangMa::kAscii, canhbao::BangMaCua(""));
  for (std::size_t i = 0; i < ascii.size(); ++i) {
    SCOPED_TRACE("at " + std::to_string(i));
    std::string utf8 = ascii;
    utf8.replace(i, 1, "\xC3\xA9");  // e with an acute accent
    EXPECT_EQ(BangMa::kUtf8, canhbao::BangMaCua(utf8));
    std::string cu = ascii;
    cu[i] = '\xE9';  // the same letter in a legacy code page, not UTF-8
    EXPECT_EQ(BangMa::kKhac, canhbao::BangMaCua(cu));
  }
}
