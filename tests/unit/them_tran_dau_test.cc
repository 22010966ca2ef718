// Adding a match as an edit of the file's text: the new line after the last match, the count
// raised, and every other byte as it was.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "records/TepGiaiDau.h"
#include "tournament/NapTepGiaiDau.h"
#include "tournament/ThemTranDau.h"

namespace {

// KiemTra first turns each text into a TepGiaiDau, then ThemTranDau returns the edited text. The
// whole strings are compared, so a lost byte order mark, a changed space or a moved trailing note
// fails the case.
TEST(ThemTranDau, TheLineGoesAfterTheLastMatchAndEveryOtherByteStays) {
  // Its fields come out in this order, joined by '#': 05/03/24#San B#10A2#10A1#0#3. The date is
  // written as given, here with a two-digit year.
  const TranMoi tran{"05/03/24", "San B", "10A2", "10A1", 0, 3};
  // "ễ" decomposed: e, U+0302, U+0303.
  const std::string nfd = "Nguye\xCC\x82\xCC\x83n";
  // The decomposed bytes must reach the new line as they are, since composing them would no longer
  // match the team line they name.
  const TranMoi tranNfd{"05/03/2024", "San C", nfd, "10A1", 12, 0};
  const struct {
    const char* ten;
    std::string noiDung;
    const TranMoi& tran;
    // A last line without its full end is completed before the match is added. The new line ends
    // as the earlier lines do: after "0\r" in an LF file, the count becomes "1\r\n" but the match
    // ends in "\n".
    std::string ketQua;
  } cases[] = {
      {"LF", "2\n10A1#a#b\n0\n10A2#c#d\n0\n1\n01/03/24#San A#10A1#10A2#2#1\n", tran,
       "2\n10A1#a#b\n0\n10A2#c#d\n0\n2\n01/03/24#San A#10A1#10A2#2#1\n"
       "05/03/24#San B#10A2#10A1#0#3\n"},
      {"CR LF and a byte order mark",
       "\xEF\xBB\xBF"
       "2\r\n10A1#a#b\r\n0\r\n10A2#c#d\r\n0\r\n1\r\n01/03/24#San A#10A1#10A2#2#1\r\n",
       tran,
       "\xEF\xBB\xBF"
       "2\r\n10A1#a#b\r\n0\r\n10A2#c#d\r\n0\r\n2\r\n01/03/24#San A#10A1#10A2#2#1\r\n"
       "05/03/24#San B#10A2#10A1#0#3\r\n"},
      {"no final line end", "2\n10A1#a#b\n0\n10A2#c#d\n0\n1\n01/03/24#San A#10A1#10A2#2#1", tran,
       "2\n10A1#a#b\n0\n10A2#c#d\n0\n2\n01/03/24#San A#10A1#10A2#2#1\n"
       "05/03/24#San B#10A2#10A1#0#3\n"},
      {"CR LF, the last line ending in its CR alone",
       "2\r\n10A1#a#b\r\n0\r\n10A2#c#d\r\n0\r\n1\r\n01/03/24#San A#10A1#10A2#2#1\r", tran,
       "2\r\n10A1#a#b\r\n0\r\n10A2#c#d\r\n0\r\n2\r\n01/03/24#San A#10A1#10A2#2#1\r\n"
       "05/03/24#San B#10A2#10A1#0#3\r\n"},
      {"no match yet, the count the last line ending in a CR", "1\n10A1#a#b\n0\n0\r", tran,
       "1\n10A1#a#b\n0\n1\r\n05/03/24#San B#10A2#10A1#0#3\n"},
      {"text after the last match, and words after the count",
       "2\n10A1#a#b\n0\n10A2#c#d\n0\n  1 tran\n01/03/24#San A#10A1#10A2#2#1\n\nGhi chu: vong 2\n",
       tran,
       "2\n10A1#a#b\n0\n10A2#c#d\n0\n  2 tran\n01/03/24#San A#10A1#10A2#2#1\n"
       "05/03/24#San B#10A2#10A1#0#3\n\nGhi chu: vong 2\n"},
      {"no match yet, the count the last line without its end", "1\n10A1#a#b\n0\n0", tran,
       "1\n10A1#a#b\n0\n1\n05/03/24#San B#10A2#10A1#0#3\n"},
      {"a name typed decomposed, another name stored composed",
       "2\n" + nfd + "#a#b\n0\n10A1#c#d\n0\n0\n", tranNfd,
       "2\n" + nfd + "#a#b\n0\n10A1#c#d\n0\n1\n05/03/2024#San C#" + nfd + "#10A1#12#0\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ten);
    const std::variant<TepGiaiDau, LoiDoc> tep =
        TepGiaiDau::KiemTra(c.noiDung, NapTepGiaiDau::kSucChua);
    // A refused text stops the test here, since std::get below would throw on a variant holding
    // LoiDoc.
    ASSERT_TRUE(std::holds_alternative<TepGiaiDau>(tep));
    EXPECT_EQ(c.ketQua, ThemTranDau(std::get<TepGiaiDau>(tep), c.tran));
  }
}

}  // namespace
