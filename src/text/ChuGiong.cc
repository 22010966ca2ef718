#include "text/ChuGiong.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "text/Utf8.h"

namespace chugiong {
namespace {

// Cyrillic and Greek letters drawn like a Latin letter in common fonts, in order.
constexpr char32_t kGiongLatin[] = {
    // Greek: Α Β Ε Ζ Η Ι Κ Μ Ν Ο Ρ Τ Υ Χ, α ι κ ν ο ρ υ, ϲ ϳ.
    0x0391, 0x0392, 0x0395, 0x0396, 0x0397, 0x0399, 0x039A, 0x039C, 0x039D, 0x039F, 0x03A1, 0x03A4,
    0x03A5, 0x03A7, 0x03B1, 0x03B9, 0x03BA, 0x03BD, 0x03BF, 0x03C1, 0x03C5, 0x03F2, 0x03F3,
    // Cyrillic: Ѕ І Ј, А В Е К М Н О Р С Т Х, а е о р с у х, ѕ і ј, Ү Һ һ Ӏ, ԁ ԛ ԝ.
    0x0405, 0x0406, 0x0408, 0x0410, 0x0412, 0x0415, 0x041A, 0x041C, 0x041D, 0x041E, 0x0420, 0x0421,
    0x0422, 0x0425, 0x0430, 0x0435, 0x043E, 0x0440, 0x0441, 0x0443, 0x0445, 0x0455, 0x0456, 0x0458,
    0x04AE, 0x04BA, 0x04BB, 0x04C0, 0x0501, 0x051B, 0x051D};

bool LaGiongLatin(char32_t kyTu) {
  return std::binary_search(std::begin(kGiongLatin), std::end(kGiongLatin), kyTu);
}

bool LaEth(char32_t kyTu) { return kyTu == 0xD0 || kyTu == 0xF0; }

// A letter of the Latin script: ASCII, Latin-1 and Latin Extended-A and B (the eth and the signs
// × and ÷ excluded), and Latin Extended Additional, where the Vietnamese letters with two marks
// are.
bool LaChuLatin(char32_t kyTu) {
  if ((kyTu >= 'A' && kyTu <= 'Z') || (kyTu >= 'a' && kyTu <= 'z')) return true;
  if (kyTu >= 0xC0 && kyTu <= 0x24F) return !LaEth(kyTu) && kyTu != 0xD7 && kyTu != 0xF7;
  return kyTu >= 0x1E00 && kyTu <= 0x1EFF;
}

}  // namespace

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
    giuaTu = LaChuLatin(kyTu) || LaEth(kyTu) || LaGiongLatin(kyTu);
  }
  return coLatin ? giong : 0;
}

}  // namespace chugiong
