// Reading and writing UTF-8 one code point at a time, for the code that measures and compares
// texts that may or may not be UTF-8.
#ifndef GIAIDAU_TEXT_UTF8_H_
#define GIAIDAU_TEXT_UTF8_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

// Bytes of the well-formed UTF-8 sequence at chu[i] (its scalar value goes to *kyTu), or 0 for
// an overlong form, a surrogate, a value past U+10FFFF, a truncated sequence or a stray byte.
std::size_t GiaiMa(std::string_view chu, std::size_t i, char32_t* kyTu);

// Whether the byte `c` is a C0 control (0x00-0x1F: the line feed, the CR and the tab among
// them) or DEL (0x7F).
inline bool LaByteDieuKhien(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b < 0x20 || b == 0x7F;
}

// The blanks a field may have at its ends and a number before it: a space or a tab.
inline bool LaCachHoacTab(char c) { return c == ' ' || c == '\t'; }

// An ASCII digit, in one comparison (the line reader and the date reader call it a byte at a
// time).
inline bool LaChuSo(char c) { return static_cast<unsigned char>(c - '0') <= 9; }

// Whether `kyTu` is a C1 control (U+0080-U+009F) or a bidirectional embedding, override or
// isolate control (U+202A-U+202E, U+2066-U+2069): code points a terminal acts on or that
// reorder what is shown.
inline bool LaDieuKhien(char32_t kyTu) {
  return (kyTu >= 0x80 && kyTu <= 0x9F) || (kyTu >= 0x202A && kyTu <= 0x202E) ||
         (kyTu >= 0x2066 && kyTu <= 0x2069);
}

// The bytes of the first well-formed UTF-8 sequence in `chu` whose scalar value `thoa` holds,
// wherever it stands; bytes that are not UTF-8 are skipped one by one, so a legacy byte is never
// taken for part of a character. Empty when there is none.
std::string_view TimKyTu(std::string_view chu, bool (*thoa)(char32_t));

// Appends the UTF-8 form of the scalar value `kyTu` to `ra`.
void MaHoa(char32_t kyTu, std::string* ra);

}  // namespace utf8

#endif  // GIAIDAU_TEXT_UTF8_H_
