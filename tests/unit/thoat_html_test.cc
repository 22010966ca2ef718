// A value made safe to stand in an HTML page.
#include <gtest/gtest.h>

#include <string>

#include "text/ThoatHtml.h"

namespace {

TEST(ThemVanBan, EscapesMarkupAndReplacesWhatIsNotText) {
  struct {
    const char* giaTri;
    const char* ra;
  } cases[] = {
      {"", ""},
      {"Doi A", "Doi A"},
      {"<img src=x onerror=alert(1)>", "&lt;img src=x onerror=alert(1)&gt;"},
      {"A & B", "A &amp; B"},
      {"&amp;", "&amp;amp;"},
      {"\"x\" 'y'", "&quot;x&quot; &#39;y&#39;"},
      {"</table><script>", "&lt;/table&gt;&lt;script&gt;"},
      {"H\xC3\xA0 N\xE1\xBB\x99i", "H\xC3\xA0 N\xE1\xBB\x99i"},
      {"Ha\xCC\x80", "Ha\xCC\x80"},              // a combining mark
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // four bytes
      {"a\tb", "a\tb"},                          // the tab is text
      // Not UTF-8: each byte that does not fit is one U+FFFD.
      {"Ha\xE0 Noi", "Ha\xEF\xBF\xBD Noi"},  // Latin-1
      {"\xFF\xFE", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"x\xE1\xBB", "x\xEF\xBF\xBD\xEF\xBF\xBD"},                // cut short at the end
      {"\xE1\xBB<", "\xEF\xBF\xBD\xEF\xBF\xBD&lt;"},             // cut short by markup
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong '/'
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
      // Controls never reach the page.
      {"\x1B[1m", "\xEF\xBF\xBD[1m"},
      {"a\x7F", "a\xEF\xBF\xBD"},
      {"\xC2\x9B"
       "1m",
       "\xEF\xBF\xBD"
       "1m"},  // C1
      {"\xE2\x80\xAE"
       "abc",
       "\xEF\xBF\xBD"
       "abc"},  // right-to-left override
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.giaTri);
    std::string ra = "<td>";
    html::ThemVanBan(c.giaTri, &ra);
    EXPECT_EQ(std::string("<td>") + c.ra, ra);
  }
  std::string nul;
  html::ThemVanBan(std::string("a\0b", 3), &nul);
  EXPECT_EQ(
      "a\xEF\xBF\xBD"
      "b",
      nul);
}

// Appending takes a short way for plain ASCII; every byte value, alone and inside plain text,
// must come out as the plain way (GhiVanBan) writes it.
TEST(ThemVanBan, AgreesWithGhiVanBanOnEveryByte) {
  for (int b = 0; b < 256; ++b) {
    for (const std::string& giaTri : {std::string(1, static_cast<char>(b)),
                                      "ab" + std::string(1, static_cast<char>(b)) + "c"}) {
      std::string cach(html::kToiDaMoiByte * giaTri.size(), '\0');
      cach.resize(static_cast<std::size_t>(html::GhiVanBan(giaTri, cach.data()) - cach.data()));
      std::string ra = "x";
      html::ThemVanBan(giaTri, &ra);
      EXPECT_EQ("x" + cach, ra) << b;
    }
  }
}

}  // namespace
