// In what way two names differ: each kind of nearness and their mixes, in both Unicode forms;
// the nearest candidate first; and the words that say how.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "text/ChuanHoaDuLieu.h"
#include "text/KhacBietTen.h"
#include "text/SoSanhTen.h"

namespace {

using K = KhacBietTen;

// Precomposed (as most editors save it) or decomposed (as some keyboards type it).
std::string TheoDang(const std::string& ten, bool phanTach) {
  if (!phanTach) return ten;
  return sosanh::DangPhanTach(ten);
}

TEST(KhacBietTen, EachKindOfNearnessAndTheirMixesInBothForms) {
  struct {
    const char* ten;   // the name described, as typed
    const char* khac;  // the name it is compared with, as stored
    std::optional<K::KhacBiet> khacBiet;
    const char* moTa;  // of `ten` against `khac`
  } cases[] = {
      {"Ha Noi FC", "Ha Noi FC", 0, ""},
      // Spaces, tabs and no-break spaces, anywhere.
      {"10 A1", "10A1", K::kKhoangTrang, "khac dau cach"},
      {"10A1 ", "10A1", K::kKhoangTrang, "co dau cach o cuoi"},
      {"\t10A1", "10A1", K::kKhoangTrang, "co dau tab o dau"},
      {"\tHa Noi FC ", "Ha Noi FC", K::kKhoangTrang, "co dau tab o dau va dau cach o cuoi"},
      {"Ha  Noi FC", "Ha Noi FC", K::kKhoangTrang, "khac dau cach"},
      {"HaNoi FC", "Ha Noi FC", K::kKhoangTrang, "khac dau cach"},
      {"Ha Noi FC", " Ha Noi FC", K::kKhoangTrang, "khac dau cach"},
      {"Ha\u00A0Noi FC", "Ha Noi FC", K::kKhoangTrang,
       "co ky tu khong nhin thay <U+00A0>, khac dau cach"},
      // A wide space shows, unlike a no-break one.
      {"Ha\u2003Noi FC", "Ha Noi FC", K::kKhoangTrang, "khac dau cach"},
      // Characters no one sees.
      {"Ha\u200BNoi", "HaNoi", K::kKyTuAn, "co ky tu khong nhin thay <U+200B>"},
      {"\uFEFFHa Noi", "Ha Noi", K::kKyTuAn, "co ky tu khong nhin thay <U+FEFF>"},
      {"Ha\u200C\u200D\u2060Noi\u200C", "HaNoi", K::kKyTuAn,
       "co ky tu khong nhin thay <U+200C><U+200D><U+2060>"},
      {"HaNoi", "Ha\u00ADNoi", K::kKyTuAn, "khac ky tu khong nhin thay <U+00AD>"},
      // A letter drawn like a Latin one, named by its code point, in either name; the same one in
      // the other case differs in case only.
      {"H\u0430 Noi FC", "Ha Noi FC", K::kChuGiong, "co chu Kirin U+0430 giong chu Latin"},
      {"Ha Noi FC", "H\u0430 Noi FC", K::kChuGiong, "khac chu Kirin U+0430 giong chu Latin"},
      {"H\u0430 N\u03BFi FC", "Ha Noi FC", K::kChuGiong, "co chu Kirin U+0430 giong chu Latin"},
      {"H\u0410 NOI", "H\u0430 Noi", K::kChuHoa, "khac chu hoa"},
      {"H\u0430 Noi", "H\u03B1 Noi", K::kChuGiong, "co chu Kirin U+0430 giong chu Latin"},
      {"H\u00E0 N\u03BF\u0323\u0302i FC", "Ha Noi FC", K::kChuGiong | K::kDau,
       "co chu Hy Lap U+03BF giong chu Latin, khac dau"},
      {"\u00D0\u1EB7ng V\u0103n L\u00E2m", "\u0110\u1EB7ng V\u0103n L\u00E2m", K::kChuGiong,
       "co chu U+00D0 (eth), khong phai chu D gach U+0110"},
      {"\u00F0\u1EB7ng", "\u0110\u1EB7ng", K::kChuGiong | K::kChuHoa,
       "co chu U+00F0 (eth), khong phai chu d gach U+0111, khac chu hoa"},
      {"Le \u00D0ang", "Le Dang", K::kChuGiong | K::kDau,
       "co chu U+00D0 (eth), khong phai chu D gach U+0110, khac dau"},
      {"\u00D0", "\u0110", K::kChuGiong, "co chu U+00D0 (eth), khong phai chu D gach U+0110"},
      {"\u0110\u1EE9c", "Le \u00D0\u1EE9c", K::kChuGiong | K::kMotPhan,
       "khac chu U+00D0 (eth), khong phai chu D gach U+0110, trung mot phan ten"},
      // Case, Vietnamese letters and Đ/đ included.
      {"10a1", "10A1", K::kChuHoa, "khac chu hoa"},
      {"NGÔ THÀNH QUÂN", "Ngô Thành Quân", K::kChuHoa, "khac chu hoa"},
      {"đặng văn lâm", "Đặng Văn Lâm", K::kChuHoa, "khac chu hoa"},
      // Where the tone mark sits, old style and new, both cases of letters.
      {"Hoàng Đức Hoà", "Hoàng Đức Hòa", K::kViTriDauThanh, "khac vi tri dau thanh"},
      {"Hoá", "Hóa", K::kViTriDauThanh, "khac vi tri dau thanh"},
      {"thoả", "thỏa", K::kViTriDauThanh, "khac vi tri dau thanh"},
      {"Đoãn", "Đõan", K::kViTriDauThanh, "khac vi tri dau thanh"},
      {"hoạ", "họa", K::kViTriDauThanh, "khac vi tri dau thanh"},
      {"khoẻ", "khỏe", K::kViTriDauThanh, "khac vi tri dau thanh"},
      {"Xoè", "Xòe", K::kViTriDauThanh, "khac vi tri dau thanh"},
      {"Thuý", "Thúy", K::kViTriDauThanh, "khac vi tri dau thanh"},
      {"Thuỳ", "Thùy", K::kViTriDauThanh, "khac vi tri dau thanh"},
      {"Thuỷ", "Thủy", K::kViTriDauThanh, "khac vi tri dau thanh"},
      {"Thuỹ", "Thũy", K::kViTriDauThanh, "khac vi tri dau thanh"},
      {"Thuỵ", "Thụy", K::kViTriDauThanh, "khac vi tri dau thanh"},
      {"HOÀ BÌNH FC", "Hòa Bình FC", K::kChuHoa | K::kViTriDauThanh,
       "khac chu hoa, khac vi tri dau thanh"},
      // Another tone mark is another word, not another placement.
      {"Hoá", "Hòa", K::kDau, "khac dau"},
      {"Hoà", "Hoa", K::kDau, "khac dau"},
      // Diacritics, đ as d.
      {"Ngo Thanh Quan", "Ngô Thành Quân", K::kDau, "khac dau"},
      {"Dang Van Lam", "Đặng Văn Lâm", K::kDau, "khac dau"},
      {"Hà Nội FC ", "Ha Noi FC", K::kKhoangTrang | K::kDau, "co dau cach o cuoi, khac dau"},
      {"ngo thanh quan", "Ngô Thành Quân", K::kChuHoa | K::kDau, "khac chu hoa, khac dau"},
      {"ngo  thanh\u00A0quan", "Ngô Thành Quân", K::kKhoangTrang | K::kChuHoa | K::kDau,
       "co ky tu khong nhin thay <U+00A0>, khac dau cach, khac chu hoa, khac dau"},
      // Whole words of the name, in order.
      {"Quân", "Ngô Thành Quân", K::kMotPhan, "trung mot phan ten"},
      {"Thành Quân", "Ngô Thành Quân", K::kMotPhan, "trung mot phan ten"},
      {"Ngô  Quân", "Ngô Thành Quân", K::kMotPhan, "trung mot phan ten"},
      {"quan", "Ngô Thành Quân", K::kChuHoa | K::kDau | K::kMotPhan,
       "khac chu hoa, khac dau, trung mot phan ten"},
      {"Ha Noi", "Ha Noi FC", K::kMotPhan, "trung mot phan ten"},
      {"Hoà", "Nguyễn Văn Hòa", K::kViTriDauThanh | K::kMotPhan,
       "khac vi tri dau thanh, trung mot phan ten"},
      // Not near.
      {"Quân Ngô", "Ngô Thành Quân", std::nullopt, ""},
      {"Quâ", "Ngô Thành Quân", std::nullopt, ""},
      {"Ngô Thành Quân Anh", "Ngô Thành Quân", std::nullopt, ""},
      {"Ha Noi", "Hai Phong", std::nullopt, ""},
      // Inside a word the eth is the Icelandic letter; a name all in Cyrillic is Cyrillic.
      {"Sigurdsson", "Sigur\u00F0sson", std::nullopt, ""},
      {"Sigur\u0111sson", "Sigur\u00F0sson", std::nullopt, ""},
      {"Hopa", "\u041D\u043E\u0440\u0430", std::nullopt, ""},
      {"", "Ha Noi", std::nullopt, ""},
      {" \t\u00A0", "Ha Noi", std::nullopt, ""},
      // Text that is not UTF-8: its stray bytes are letters of their own.
      {"C\xF9ONG", "C\xF9ong", K::kChuHoa, "khac chu hoa"},
      {"C\xF9ong", "Cuong", std::nullopt, ""},
      // Nor a name all in Cyrillic when one is in the other case.
      {"\u041C\u041E\u0421\u041A\u0412\u0410", "\u041C\u043E\u0441\u043A\u0432\u0430", K::kChuHoa,
       "khac chu hoa"},
  };
  for (const auto& c : cases) {
    for (const bool tenPhanTach : {false, true}) {
      for (const bool khacPhanTach : {false, true}) {
        const std::string ten = TheoDang(c.ten, tenPhanTach);
        const std::string khac = TheoDang(c.khac, khacPhanTach);
        SCOPED_TRACE(ten + " / " + khac);
        std::optional<K::KhacBiet> canCo = c.khacBiet;
        if (canCo == 0u && ten != khac) canCo = K::kDangUnicode;
        const KhacBietTen cuaTen(ten);
        const KhacBietTen cuaKhac(khac);
        const std::optional<K::KhacBiet> khacBiet = cuaTen.SoVoi(cuaKhac);
        EXPECT_EQ(canCo, khacBiet);
        // Read in place, the other name is judged alike.
        EXPECT_EQ(khacBiet, cuaTen.SoVoi(std::string_view(khac)));
        if (khacBiet && khacBiet == c.khacBiet) {
          EXPECT_EQ(c.moTa, cuaTen.MoTa(cuaKhac, *khacBiet));
        }
      }
    }
  }
}

TEST(KhacBietTen, TheSameTextInAnotherUnicodeFormIsTheClosest) {
  const KhacBietTen nfd("Ha\xCC\x80 No\xCC\xA3\xCC\x82i");
  const KhacBietTen nfc("H\xC3\xA0 N\xE1\xBB\x99i");
  EXPECT_EQ(K::kDangUnicode, nfd.SoVoi(nfc));
  EXPECT_EQ("khac dang Unicode", nfd.MoTa(nfc, K::kDangUnicode));
}

TEST(KhacBietTen, FindsTheNearestCandidateFirstListedAmongEquals) {
  const std::vector<KhacBietTen> ungVien = {KhacBietTen("Ha Noi"), KhacBietTen("HA NOI FC"),
                                            KhacBietTen("Ha Noi FC"), KhacBietTen("ha noi fc")};
  struct {
    const char* ten;
    std::optional<std::size_t> thu;
    K::KhacBiet khacBiet;
  } cases[] = {
      // The last candidate but for a space, the others for their case.
      {"ha noi fc ", 3, K::kKhoangTrang},
      {"Ha noi fc", 1, K::kChuHoa},
      // A word of all four: the nearest is the one in the same case.
      {"noi", 3, K::kMotPhan},
      {"Noi", 0, K::kMotPhan},
      {"Hai Phong", std::nullopt, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ten);
    const auto ganNhat = KhacBietTen(c.ten).TimTrong(ungVien);
    ASSERT_EQ(c.thu.has_value(), ganNhat.has_value());
    if (!ganNhat) continue;
    EXPECT_EQ(*c.thu, ganNhat->thu);
    EXPECT_EQ(c.khacBiet, ganNhat->khacBiet);
  }
  EXPECT_FALSE(KhacBietTen("Ha Noi").TimTrong({}).has_value());
  // A letter that only looks like the one typed is nearer than another case.
  const auto giong =
      KhacBietTen("ha noi fc").TimTrong({KhacBietTen("Ha Noi FC"), KhacBietTen("ha noi f\u0441")});
  ASSERT_TRUE(giong.has_value());
  EXPECT_EQ(1u, giong->thu);
  EXPECT_EQ(K::kChuGiong, giong->khacBiet);
}

// Up to kChuToiDa letters a name is compared as any other; past it, it is near no name, and
// no name is near it, whether taken apart or read in place.
TEST(KhacBietTen, ANameOfTooManyLettersIsNearNone) {
  const std::string a(K::kChuToiDa, 'a'), hoa(K::kChuToiDa, 'A');
  EXPECT_EQ(std::optional<K::KhacBiet>(K::kChuHoa), K(a).SoVoi(K(hoa)));
  EXPECT_EQ(std::optional<K::KhacBiet>(K::kChuHoa), K(a).SoVoi(hoa));
  const std::string dai = a + "a", daiHoa = hoa + "A";
  EXPECT_EQ(std::nullopt, K(dai).SoVoi(K(daiHoa)));
  EXPECT_EQ(std::nullopt, K(dai).SoVoi(daiHoa));
  EXPECT_EQ(std::nullopt, K("a a").SoVoi(dai + " a"));
  EXPECT_EQ(std::optional<K::KhacBiet>(0), K(dai).SoVoi(dai));
}

// Nor is a name with a letter of more than kDauToiDa marks in a row near any (the marks of a
// precomposed letter aside), taken apart or read in place; up to it, it is compared as any other.
TEST(KhacBietTen, ALetterOfTooManyMarksIsNearNone) {
  std::string dau;
  for (std::size_t i = 0; i < K::kDauToiDa; ++i) dau += "\u0301";
  const std::string vua = "Ha " + ("a" + dau), qua = vua + "\u0323";
  EXPECT_EQ(std::optional<K::KhacBiet>(K::kDau), K(vua).SoVoi(K("Ha a")));
  EXPECT_EQ(std::optional<K::KhacBiet>(K::kDau), K("Ha a").SoVoi(vua));
  EXPECT_EQ(std::nullopt, K(qua).SoVoi(K("Ha a")));
  EXPECT_EQ(std::nullopt, K("Ha a").SoVoi(K(qua)));
  EXPECT_EQ(std::nullopt, K("Ha a").SoVoi(qua));
  EXPECT_EQ(std::nullopt, K("Ha").SoVoi(qua + " b"));
  EXPECT_EQ(std::optional<K::KhacBiet>(0), K(qua).SoVoi(qua));
  // Marks as one precomposed letter and marks apart: 30 marks after U+1EC7, as typed.
  EXPECT_EQ(std::optional<K::KhacBiet>(K::kDau), K("Ha \u1EC7" + dau).SoVoi("Ha e"));
}

// The look-up that reads Vietnamese letters fast gives what the plain way does: the first code
// point of the canonical decomposition, in lowercase.
TEST(KhacBietTen, TheLatinLookUpAgreesWithTheDecomposition) {
  for (char32_t kyTu = 0; kyTu < 0x2000; ++kyTu) {
    const char32_t chu = sosanh::ChuLatinKhongDau(kyTu);
    if (chu == 0) continue;
    const std::u32string_view phanTach = sosanh::PhanTachChinhTac(kyTu);
    const char32_t dau = phanTach.empty() ? kyTu : phanTach[0];
    EXPECT_EQ(sosanh::ChuThuongCua(dau), chu) << std::hex << static_cast<unsigned>(kyTu);
  }
  EXPECT_EQ(U'e', sosanh::ChuLatinKhongDau(U'\u1EC4'));       // Ễ
  EXPECT_EQ(U'\u0111', sosanh::ChuLatinKhongDau(U'\u0110'));  // Đ
  EXPECT_EQ(0u, sosanh::ChuLatinKhongDau(U'\u0300'));
}

}  // namespace
