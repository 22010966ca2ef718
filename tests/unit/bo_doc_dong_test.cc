// The check's line reader: its look at a line's bytes, sixteen at a time, must find what the
// plain look finds, one byte at a time: where the line's bytes stop, whether a byte beyond ASCII
// stands before that, and the '#' on the way. The whole reader's lines are in
// kiem_tra_giai_dau_test.cc, through the check.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "records/BoDocDong.h"

namespace {

// What a look found, in a form a test compares and prints.
struct DaThay {
  std::size_t dung;  // from the start of the text
  bool coByteCao;
  int soPhanCach;
  std::vector<std::uint32_t> phanCach;  // the places kept, at most PhanCachCuaDong::kToiDa

  bool operator==(const DaThay& khac) const {
    return dung == khac.dung && coByteCao == khac.coByteCao && soPhanCach == khac.soPhanCach &&
           phanCach == khac.phanCach;
  }
};

void PrintTo(const DaThay& d, std::ostream* ra) {
  *ra << "{dung " << d.dung << ", cao " << d.coByteCao << ", " << d.soPhanCach << " '#' at";
  for (std::uint32_t v : d.phanCach) *ra << ' ' << v;
  *ra << '}';
}

// The look of `tungByte` or the fast one at the text `chu` from `tu`, to its end.
DaThay Quet(const std::string& chu, std::size_t tu, bool tungByte) {
  PhanCachCuaDong phanCach;
  phanCach.so = 99;  // emptied by the look
  const char* const goc = chu.data();
  const BoDocDong::KetQuaQuet ket =
      tungByte ? BoDocDong::QuetTungByte(goc, goc + tu, goc + chu.size(), &phanCach)
               : BoDocDong::Quet(goc, goc + tu, goc + chu.size(), &phanCach);
  DaThay d{static_cast<std::size_t>(ket.dung - goc), ket.coByteCao, phanCach.so, {}};
  for (int i = 0; i < phanCach.so && i < PhanCachCuaDong::kToiDa; ++i) {
    d.phanCach.push_back(phanCach.viTri[i]);
  }
  return d;
}

}  // namespace

TEST(QuetDong, StopsAtTheLineFeedOrARefusingControlAndNotesWhatStandsBefore) {
  const std::string dai(20, 'x');  // past one block of sixteen
  struct {
    std::string chu;
    std::size_t tu;
    DaThay thay;
  } cases[] = {
      {"", 0, {0, false, 0, {}}},
      {"A#B#C\n", 0, {5, false, 2, {1, 3}}},
      {"1\nA#B#C\n", 2, {7, false, 2, {3, 5}}},  // places count from the text's start
      {"A#B", 0, {3, false, 1, {1}}},            // the text's end
      // A tab is text; a CR before the line feed ends the line with it, any other refuses it.
      {"a\tb#\r\n", 0, {5, false, 1, {3}}},
      {"a\rb#\n", 0, {1, false, 0, {}}},
      {"a#\r", 0, {2, false, 1, {1}}},
      {"a#\r\r\n", 0, {2, false, 1, {1}}},
      {"ab\x01#\n", 0, {2, false, 0, {}}},
      {"ab\x7F\n", 0, {2, false, 0, {}}},
      {std::string("a\0#", 3), 0, {1, false, 0, {}}},
      // A byte beyond ASCII counts only before the stop.
      {"Vi\xE1\xBB\x87t#\n\xC3\xA9", 0, {7, true, 1, {6}}},
      {"Viet\n\xC3\xA9", 0, {4, false, 0, {}}},
      {"\x80", 0, {1, true, 0, {}}},
      // More '#' than are kept: all counted, the first six placed.
      {"#######x#\n", 0, {9, false, 8, {0, 1, 2, 3, 4, 5}}},
      // Across a block's edge, and after it in the bytes read one by one.
      {dai + "#\xC3\xA9#\x1B" + dai, 0, {24, true, 2, {20, 23}}},
      {"#" + dai + "\r\n" + dai, 0, {22, false, 1, {0}}},
      {dai + "\r" + dai, 0, {20, false, 0, {}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.chu));
    EXPECT_EQ(c.thay, Quet(c.chu, c.tu, true));
    EXPECT_EQ(c.thay, Quet(c.chu, c.tu, false));
  }
}

// Random lines of the bytes that matter, at every place of their start and end against the
// sixteen-byte blocks: '#', CR, LF, tabs, other control bytes, UTF-8, bytes beyond ASCII alone.
TEST(QuetDong, FastLookAgreesWithThePlainOneOnRandomLines) {
  const std::vector<std::string> manh = {"a",
                                         "b",
                                         " ",
                                         "#",
                                         "#",
                                         "\r",
                                         "\n",
                                         "\r\n",
                                         "\t",
                                         "\x01",
                                         "\x1B",
                                         "\x7F",
                                         std::string(1, '\0'),
                                         "\xC3\xA9",
                                         "\xE1\xBB\x87",
                                         "\xC2\x9B",
                                         "\xE2\x80\xAE",
                                         "\x80",
                                         "\xFF",
                                         "0123456789abcdef"};
  std::mt19937 ngauNhien(31);
  int soLan = 0;
  for (int lan = 0; lan < 3000; ++lan) {
    std::string chu;
    const std::size_t soManh = ngauNhien() % 24;
    for (std::size_t i = 0; i < soManh; ++i) chu += manh[ngauNhien() % manh.size()];
    // Mostly plain letters, so that lines reach past a block or two before they stop.
    if (ngauNhien() % 2 == 0) chu.insert(ngauNhien() % (chu.size() + 1), ngauNhien() % 40, 'x');
    for (std::size_t tu = 0; tu <= chu.size() && tu < 17; ++tu) {
      SCOPED_TRACE(testing::PrintToString(chu) + " from " + std::to_string(tu));
      ASSERT_EQ(Quet(chu, tu, true), Quet(chu, tu, false));
      ++soLan;
    }
  }
  EXPECT_GT(soLan, 30000);
}
