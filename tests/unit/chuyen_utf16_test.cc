#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/ChuyenUtf16.h"

namespace {

// Feeds the pieces one call each, as successive console reads would hand them over.
std::string Chuyen(std::initializer_list<std::u16string> manh, bool* conTiep) {
  ChuyenUtf16 chuyen;
  std::string ra;
  *conTiep = true;
  for (const std::u16string& m : manh) *conTiep = chuyen.Them(m.data(), m.size(), &ra);
  return ra;
}

}  // namespace

TEST(ChuyenUtf16, TypedLinesBecomeUtf8WithLfEnds) {
  const struct {
    std::initializer_list<std::u16string> manh;
    const char* utf8;
  } cases[] = {
      {{u"4\r\n"}, "4\n"},
      {{u"Ha Noi FC\r\n"}, "Ha Noi FC\n"},
      // "Nguyễn Văn Toàn": letters of two and three bytes.
      {{u"Nguy\u1EC5n V\u0103n To\u00E0n\r\n"}, "Nguy\xE1\xBB\x85n V\xC4\x83n To\xC3\xA0n\n"},
      // Split between reads: a CR LF, a surrogate pair (U+1F600).
      {{u"6\r", u"\n"}, "6\n"},
      {{u"a\xD83D", u"\xDE00\r\n"}, "a\xF0\x9F\x98\x80\n"},
      // A CR that no LF follows is kept.
      {{u"a\rb\r", u"c"}, "a\rb\rc"},
      // Surrogates without a partner.
      {{u"\xDE00x"}, "\xEF\xBF\xBDx"},
      {{u"\xD83Dx"}, "\xEF\xBF\xBDx"},
      {{u"\xD83D", u"\xD83D\xDE00"}, "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
      {{u"\u07FF\u0800\uFFFF"}, "\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    bool conTiep = false;
    EXPECT_EQ(c.utf8, Chuyen(c.manh, &conTiep));
    EXPECT_TRUE(conTiep);
  }
}

TEST(ChuyenUtf16, CtrlZEndsTheInput) {
  bool conTiep = true;
  EXPECT_EQ("", Chuyen({u"\x1A\r\n"}, &conTiep));
  EXPECT_FALSE(conTiep);
  EXPECT_EQ("1\nab", Chuyen({u"1\r\nab\x1A"
                             u"cd\r\n",
                             u"2\r\n"},
                            &conTiep));
  EXPECT_FALSE(conTiep);
}

TEST(ChuyenUtf16, OtherTextKeepsEveryUnit) {
  const struct {
    std::u16string text;
    const char* utf8;
  } cases[] = {
      {u"", ""},
      // "Giải đấu.txt", a file name given as an argument.
      {u"Gi\u1EA3i \u0111\u1EA5u.txt", "Gi\xE1\xBA\xA3i \xC4\x91\xE1\xBA\xA5u.txt"},
      // No line-end or Ctrl+Z rule: a CR at the end, a CR LF, a Ctrl+Z all stay.
      {u"a\r", "a\r"},
      {u"a\r\n\x1A"
       u"b",
       "a\r\n\x1A"
       "b"},
      {u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
      // Surrogates without a partner, the last one at the very end.
      {u"\xDE00\xD83Dx\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBDx\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(c.utf8, ChuyenUtf16::ThanhUtf8(c.text));
  }
}
