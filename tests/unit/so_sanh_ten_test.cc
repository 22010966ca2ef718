// Names compared across Unicode forms: canonically equivalent texts are one name, nothing else
// is forgiven, and text that is not UTF-8 is compared by its bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "text/SoSanhTen.h"
#include "text/Utf8.h"

namespace {

// Each Vietnamese vowel precomposed with its five tones, in the order: none, grave, hook above,
// tilde, acute, dot below; with the base letter and the mark a keyboard adds for the vowel.
struct NguyenAm {
  const char* sauDau;  // the six letters, precomposed
  const char* goc;
  const char* dauPhu;  // breve, circumflex or horn; "" for none
};

constexpr NguyenAm kNguyenAm[] = {
    {"aàảãáạ", "a", ""}, {"ăằẳẵắặ", "a", "\u0306"}, {"âầẩẫấậ", "a", "\u0302"},
    {"eèẻẽéẹ", "e", ""}, {"êềểễếệ", "e", "\u0302"}, {"iìỉĩíị", "i", ""},
    {"oòỏõóọ", "o", ""}, {"ôồổỗốộ", "o", "\u0302"}, {"ơờởỡớợ", "o", "\u031B"},
    {"uùủũúụ", "u", ""}, {"ưừửữứự", "u", "\u031B"}, {"yỳỷỹýỵ", "y", ""},
    {"AÀẢÃÁẠ", "A", ""}, {"ĂẰẲẴẮẶ", "A", "\u0306"}, {"ÂẦẨẪẤẬ", "A", "\u0302"},
    {"EÈẺẼÉẸ", "E", ""}, {"ÊỀỂỄẾỆ", "E", "\u0302"}, {"IÌỈĨÍỊ", "I", ""},
    {"OÒỎÕÓỌ", "O", ""}, {"ÔỒỔỖỐỘ", "O", "\u0302"}, {"ƠỜỞỠỚỢ", "O", "\u031B"},
    {"UÙỦŨÚỤ", "U", ""}, {"ƯỪỬỮỨỰ", "U", "\u031B"}, {"YỲỶỸÝỴ", "Y", ""},
};
constexpr const char* kThanh[] = {"", "\u0300", "\u0309", "\u0303", "\u0301", "\u0323"};

// The letters of `sauDau`, each a whole UTF-8 sequence.
std::vector<std::string> TachChu(const std::string& sauDau) {
  std::vector<std::string> chu;
  for (std::size_t i = 0; i < sauDau.size();) {
    std::size_t n = 1;
    while (i + n < sauDau.size() && (static_cast<unsigned char>(sauDau[i + n]) & 0xC0) == 0x80) ++n;
    chu.push_back(sauDau.substr(i, n));
    i += n;
  }
  return chu;
}

TEST(SoSanhTen, EveryVietnameseLetterIsOneNameInBothForms) {
  for (const NguyenAm& nguyenAm : kNguyenAm) {
    const std::vector<std::string> chu = TachChu(nguyenAm.sauDau);
    ASSERT_EQ(6u, chu.size()) << nguyenAm.sauDau;
    for (int thanh = 0; thanh < 6; ++thanh) {
      // As a keyboard types it: the letter's own mark, then the tone.
      const std::string go = std::string(nguyenAm.goc) + nguyenAm.dauPhu + kThanh[thanh];
      // The tone first: the same text only when the two marks are of different classes (the
      // horn and the dot below are; breve, circumflex and the other tones are all above).
      const std::string thanhTruoc = std::string(nguyenAm.goc) + kThanh[thanh] + nguyenAm.dauPhu;
      const bool thuTuTuDo = std::string(nguyenAm.dauPhu).empty() || thanh == 0 || thanh == 5 ||
                             std::string(nguyenAm.dauPhu) == "\u031B";
      const std::string ten = "Nguy" + chu[thanh] + "n";
      SCOPED_TRACE(ten);
      EXPECT_TRUE(sosanh::CungTen(chu[thanh], go));
      EXPECT_TRUE(sosanh::CungTen(go, chu[thanh]));
      EXPECT_EQ(thuTuTuDo, sosanh::CungTen(thanhTruoc, chu[thanh]));
      EXPECT_TRUE(sosanh::CungTen(ten, "Nguy" + go + "n"));
      EXPECT_FALSE(sosanh::CungTen(chu[thanh], chu[(thanh + 1) % 6]));
      EXPECT_FALSE(sosanh::CungTen(go, chu[(thanh + 1) % 6]));
      EXPECT_EQ(nguyenAm.goc, sosanh::BoDau(chu[thanh]));
      EXPECT_EQ(nguyenAm.goc, sosanh::BoDau(go));
    }
  }
}

TEST(SoSanhTen, OnlyCanonicalEquivalenceIsForgiven) {
  struct {
    const char* a;
    const char* b;
    bool cungTen;
  } cases[] = {
      {"", "", true},
      {"Doi A", "Doi A", true},
      {"Doi A", "doi a", false},
      {"Doi A", "Doi A ", false},
      {"Doi A", "Doi  A", false},
      {"Doi A.", "Doi A", false},
      // Single code points canonically equal to ASCII ones.
      {"K", "\u212A", true},
      {"Kien", "\u212Aien", true},
      {"Ha K", "Ha \u212A", true},
      {"KK", "\u212A\u212A", true},
      {"K", "\u212A\u212A", false},
      {"KK", "\u212A", false},
      {"a;", "a\u037E", true},
      {"`", "\u1FEF", true},
      {"\u212B", "\u00C5", true},
      {"\u212B", "A\u030A", true},
      // Compatibility forms still count: full-width letters, ligatures, superscripts.
      {"A", "\uFF21", false},
      {"fi", "\uFB01", false},
      {"2", "\u00B2", false},
      // Marks of the same class keep their order; of different classes, any order is one text.
      {"a\u0301\u0300", "a\u0300\u0301", false},
      {"a\u0323\u0302", "a\u0302\u0323", true},
      {"\u1EAD", "a\u0302\u0323", true},
      {"\u1EE3", "o\u0323\u031B", true},
      {"\u1EE3", "\u01A1\u0323", true},
      {"\u1EE3", "\u1ECD\u031B", true},
      // A name that begins with its marks: the first code point is no starter, so the first
      // letters are not compared as written.
      {"\u0323\u0301", "\u0301\u0323", true},
      // Hangul syllables decompose by arithmetic.
      {"\uD55C", "\u1112\u1161\u11AB", true},
      {"\uAC00", "\u1100\u1161", true},
      {"\uAC00", "\u1100\u1162", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " | " + c.b);
    EXPECT_EQ(c.cungTen, sosanh::CungTen(c.a, c.b));
    EXPECT_EQ(c.cungTen, sosanh::CungTen(c.b, c.a));
    // The plain way, which the fast paths must agree with: both decomposed, then compared.
    EXPECT_EQ(c.cungTen, sosanh::DangPhanTach(c.a) == sosanh::DangPhanTach(c.b));
  }
}

TEST(SoSanhTen, TextThatIsNotUtf8CountsItsBytes) {
  struct {
    const char* a;
    const char* b;
    bool cungTen;
  } cases[] = {
      {"\xFF", "\xFF", true},
      {"Nguy\xE1\xBB", "Nguy\xE1\xBB", true},
      {"e\u0301\xFF", "\u00E9\xFF", false},
      {"\u00E9", "e\xCC\x81\xC0", false},
      {"K\xFF", "\u212A\xFF", false},
      {"\xED\xA0\x80", "\xED\xA0\x80", true},  // a surrogate
      {"\xED\xA0\x80", "\xED\xA0\x81", false},
      {"\xC0\xAF", "/", false},  // an overlong form
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " | " + c.b);
    EXPECT_EQ(c.cungTen, sosanh::CungTen(c.a, c.b));
    EXPECT_EQ(c.cungTen, sosanh::CungTen(c.b, c.a));
  }
}

TEST(SoSanhTen, OneTypedNameAgainstManyStoredOnes) {
  const std::string goDoiBong = "So\u0302ng Lam Nghe\u0302\u0323 An";
  sosanh::TenTimKiem tenTim(goDoiBong);
  struct {
    const char* daLuu;
    bool khop;
  } cases[] = {
      {"S\u00F4ng Lam Ngh\u1EC7 An", true},
      {"Song Lam Nghe An", false},
      {"S\u00F4ng Lam Ngh\u1EC7 An ", false},
      {"S\u00F4ng Lam Ngh\u1EC1 An", false},
      {"So\u0302ng Lam Nghe\u0323\u0302 An", true},
      {"\xFF", false},
      {"", false},
      {"S\u00F4ng Lam Ngh\u1EC7 An", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.daLuu);
    EXPECT_EQ(c.khop, tenTim.Khop(c.daLuu));
  }
  sosanh::TenTimKiem ascii("Kien");
  EXPECT_FALSE(ascii.Khop("Kie"));
  EXPECT_TRUE(ascii.Khop("\u212Aien"));
  EXPECT_FALSE(ascii.Khop("\u212Aiem"));
  EXPECT_FALSE(ascii.Khop("Kien\u0301"));
  EXPECT_FALSE(ascii.Khop("Kie\u0301n"));
  EXPECT_TRUE(ascii.Khop("Kien"));
}

// Khop's shortcuts (the lengths, the first differing byte, the first letter) answer as the plain
// way does, both names decomposed and compared, for every pair of a table that holds the edges:
// a stored name of four bytes a character that decomposes to one (U+2F800 is U+4E3D), three
// bytes for an ASCII letter (U+212A is K), long runs of marks, stray bytes.
TEST(SoSanhTen, ShortcutsAnswerAsThePlainWay) {
  std::string dauDai = "a";
  for (int i = 0; i < 300; ++i) dauDai += "\u0301\u0323";
  const std::string ten[] = {"",
                             "K",
                             "\u212A",
                             "Kien",
                             "\u212Aien",
                             "Kie\u0301n",
                             "Ki\u1EC7n",
                             "Kie\u0323\u0302n",
                             "Kie\u0302\u0323n",
                             "\u4E3D",
                             "\U0002F800",
                             "\u4E3D\u4E3D",
                             "\U0002F800\U0002F800",
                             "\uD55C",
                             "\u1112\u1161\u11AB",
                             "\u0301\u0323a",
                             "\u0323\u0301a",
                             dauDai,
                             dauDai + "b",
                             "a\xFF",
                             "\xFF",
                             "\xC3",
                             "\xC3\xA9",
                             "e\u0301"};
  for (const std::string& go : ten) {
    sosanh::TenTimKiem tenTim(go);
    for (const std::string& daLuu : ten) {
      std::u32string a, b;
      const bool thuong =
          go == daLuu || (sosanh::PhanTach(go, &a) && sosanh::PhanTach(daLuu, &b) && a == b);
      EXPECT_EQ(thuong, tenTim.Khop(daLuu)) << go << " / " << daLuu;
    }
  }
}

TEST(SoSanhTen, DecompositionPutsMarksInCanonicalOrder) {
  EXPECT_EQ("e\u0323\u0302", sosanh::DangPhanTach("\u1EC7"));
  EXPECT_EQ("e\u0323\u0302", sosanh::DangPhanTach("e\u0302\u0323"));
  EXPECT_EQ("o\u031B\u0323", sosanh::DangPhanTach("o\u0323\u031B"));
  EXPECT_EQ("\u1112\u1161\u11AB", sosanh::DangPhanTach("\uD55C"));
  EXPECT_EQ("\uFB01", sosanh::DangPhanTach("\uFB01"));
  EXPECT_EQ("abc\xFF\u00E9", sosanh::DangPhanTach("abc\xFF\u00E9"));
}

// A name can be one letter and a run of marks as long as the file allows: sorting the run
// must not take the square of its length (this one, 100000 marks, would take seconds).
TEST(SoSanhTen, LongRunOfMarksIsOrderedQuickly) {
  std::string xenKe = "a";
  std::string daXep = "a";
  for (int i = 0; i < 50000; ++i) xenKe += "\u0301\u0323";
  for (int i = 0; i < 50000; ++i) daXep += "\u0323";
  for (int i = 0; i < 50000; ++i) daXep += "\u0301";
  EXPECT_EQ(daXep, sosanh::DangPhanTach(xenKe));
  EXPECT_TRUE(sosanh::CungTen(xenKe, daXep));
}

// The order of a run of marks, against the plain way: a stable sort by combining class, on
// random runs of marks of several classes (none, below, above, and two of Tibetan), some of
// which decompose into two.
TEST(SoSanhTen, MarksOrderedAsAStableSortByClassOrdersThem) {
  const struct {
    char32_t ma;
    int lop;
  } kDau[] = {{0x0301, 230}, {0x0302, 230}, {0x0323, 220}, {0x031B, 216},
              {0x0F71, 129}, {0x0F72, 130}, {0x0334, 1},   {0x1D167, 1}};
  std::mt19937 ngauNhien(33);
  for (int lan = 0; lan < 2000; ++lan) {
    std::u32string dau;
    const std::size_t dai = 1 + ngauNhien() % 40;
    for (std::size_t i = 0; i < dai; ++i) dau += kDau[ngauNhien() % std::size(kDau)].ma;
    std::u32string xep = dau;
    const auto lopCua = [&kDau](char32_t c) {
      for (const auto& d : kDau) {
        if (d.ma == c) return d.lop;
      }
      return 0;
    };
    std::stable_sort(xep.begin(), xep.end(),
                     [&](char32_t a, char32_t b) { return lopCua(a) < lopCua(b); });
    std::string chu = "a";
    for (const char32_t c : dau) utf8::MaHoa(c, &chu);
    std::u32string phanTach;
    ASSERT_TRUE(sosanh::PhanTach(chu, &phanTach));
    EXPECT_EQ(U"a" + xep, phanTach);
  }
}

TEST(SoSanhTen, WithoutDiacritics) {
  struct {
    const char* ten;
    const char* khongDau;
  } cases[] = {
      {"Nguy\u1EC5n V\u0103n To\u00E0n", "Nguyen Van Toan"},
      {"Nguye\u0302\u0303n Va\u0306n Toa\u0300n", "Nguyen Van Toan"},
      {"\u0110\u1EB7ng \u0110\u1EE9c", "Dang Duc"},
      {"\u0111\u01B0\u1EDDng", "duong"},
      {"Doi A", "Doi A"},
      {"\uFF21\uFB01", "\uFF21\uFB01"},
      {"\u00C5ngstr\u00F6m", "Angstrom"},
      {"\u0928\u093F", "\u0928"},
      {"\xFF\u00E9", "\xFF\u00E9"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ten);
    EXPECT_EQ(c.khongDau, sosanh::BoDau(c.ten));
  }
}

}  // namespace
