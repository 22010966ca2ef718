#include "text/ChuGiong.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "text/HienThi.h"
#include "text/Utf8.h"

namespace chugiong {
namespace {

// Cyrillic and Greek letters drawn like a Latin letter in common fonts, in order, each with the
// Latin letter it is drawn like.
struct Giong {
  char32_t kyTu;
  char latin;
};
constexpr Giong kGiongLatin[] = {
    // Greek: Α Β Ε Ζ Η Ι Κ Μ Ν Ο Ρ Τ Υ Χ, α ι κ ν ο ρ υ, ϲ ϳ.
    {0x0391, 'A'},
    {0x0392, 'B'},
    {0x0395, 'E'},
    {0x0396, 'Z'},
    {0x0397, 'H'},
    {0x0399, 'I'},
    {0x039A, 'K'},
    {0x039C, 'M'},
    {0x039D, 'N'},
    {0x039F, 'O'},
    {0x03A1, 'P'},
    {0x03A4, 'T'},
    {0x03A5, 'Y'},
    {0x03A7, 'X'},
    {0x03B1, 'a'},
    {0x03B9, 'i'},
    {0x03BA, 'k'},
    {0x03BD, 'v'},
    {0x03BF, 'o'},
    {0x03C1, 'p'},
    {0x03C5, 'u'},
    {0x03F2, 'c'},
    {0x03F3, 'j'},
    // Cyrillic: Ѕ І Ј, А В Е К М Н О Р С Т Х, а е о р с у х, ѕ і ј, Ү Һ һ Ӏ, ԁ ԛ ԝ.
    {0x0405, 'S'},
    {0x0406, 'I'},
    {0x0408, 'J'},
    {0x0410, 'A'},
    {0x0412, 'B'},
    {0x0415, 'E'},
    {0x041A, 'K'},
    {0x041C, 'M'},
    {0x041D, 'H'},
    {0x041E, 'O'},
    {0x0420, 'P'},
    {0x0421, 'C'},
    {0x0422, 'T'},
    {0x0425, 'X'},
    {0x0430, 'a'},
    {0x0435, 'e'},
    {0x043E, 'o'},
    {0x0440, 'p'},
    {0x0441, 'c'},
    {0x0443, 'y'},
    {0x0445, 'x'},
    {0x0455, 's'},
    {0x0456, 'i'},
    {0x0458, 'j'},
    {0x04AE, 'Y'},
    {0x04BA, 'H'},
    {0x04BB, 'h'},
    {0x04C0, 'I'},
    {0x0501, 'd'},
    {0x051B, 'q'},
    {0x051D, 'w'}};

// The Latin letter `kyTu` is drawn like, when it is one of kGiongLatin; 0 otherwise.
char ChuLatinGiong(char32_t kyTu) {
  const auto o = std::lower_bound(std::begin(kGiongLatin), std::end(kGiongLatin), kyTu,
                                  [](const Giong& g, char32_t k) { return g.kyTu < k; });
  return o != std::end(kGiongLatin) && o->kyTu == kyTu ? o->latin : 0;
}

bool LaGiongLatin(char32_t kyTu) { return ChuLatinGiong(kyTu) != 0; }

// A letter of the Latin script: ASCII, Latin-1 and Latin Extended-A and B (the eth and the signs
// × and ÷ excluded), and Latin Extended Additional, where the Vietnamese letters with two marks
// are.
bool LaChuLatin(char32_t kyTu) {
  if ((kyTu >= 'A' && kyTu <= 'Z') || (kyTu >= 'a' && kyTu <= 'z')) return true;
  if (kyTu >= 0xC0 && kyTu <= 0x24F) return !LaEth(kyTu) && kyTu != 0xD7 && kyTu != 0xF7;
  return kyTu >= 0x1E00 && kyTu <= 0x1EFF;
}

}  // namespace

bool LaEth(char32_t kyTu) { return kyTu == 0xD0 || kyTu == 0xF0; }

bool LaChu(char32_t kyTu) { return LaChuLatin(kyTu) || LaEth(kyTu) || LaGiongLatin(kyTu); }

char32_t ChuLatinCua(char32_t kyTu) {
  if (kyTu == 0xD0) return 0x110;
  if (kyTu == 0xF0) return 0x111;
  return static_cast<unsigned char>(ChuLatinGiong(kyTu));
}

bool CoChuLatin(std::string_view ten) {
  for (std::size_t i = 0; i < ten.size();) {
    char32_t kyTu = static_cast<unsigned char>(ten[i]);
    const std::size_t soByte = kyTu < 0x80 ? 1 : utf8::GiaiMa(ten, i, &kyTu);
    i += soByte == 0 ? 1 : soByte;
    if (soByte != 0 && LaChuLatin(kyTu)) return true;
  }
  return false;
}

char32_t TimChuGiong(std::string_view ten) {
  char32_t giong = 0;
  bool coLatin = false;
  // Where a Vietnamese Đ stands: at the start of a word. Inside one, as in "Sigurðsson", the eth
  // is the Icelandic letter itself.
  bool giuaTu = false;
  for (std::size_t i = 0; i < ten.size();) {
    char32_t kyTu = static_cast<unsigned char>(ten[i]);
    const std::size_t soByte = kyTu < 0x80 ? 1 : utf8::GiaiMa(ten, i, &kyTu);
    if (soByte == 0) {
      ++i;
      continue;
    }
    i += soByte;
    if (LaEth(kyTu) && !giuaTu) return kyTu;
    if (giong == 0 && LaGiongLatin(kyTu)) giong = kyTu;
    coLatin = coLatin || LaChuLatin(kyTu);
    giuaTu = LaChu(kyTu);
  }
  return coLatin ? giong : 0;
}

std::string MoTa(char32_t kyTu) {
  if (kyTu == 0xD0) return "U+00D0 (eth), khong phai chu D gach U+0110";
  if (kyTu == 0xF0) return "U+00F0 (eth), khong phai chu d gach U+0111";
  return std::string(kyTu < 0x400 ? "Hy Lap " : "Kirin ") + hienthi::MaSo(kyTu) +
         " giong chu Latin";
}

}  // namespace chugiong
