// Characters no one can see: the no-break spaces, which show as a space but are not one, and the
// default-ignorable ones (zero-width spaces and joiners, the soft hyphen, a byte order mark, the
// variation selectors and the other format characters), which show as nothing. Two names that
// differ only by them look the same and are not. The one definition for the load's refusals, the
// warnings, the hints and the escaping of text shown; the default-ignorables are
// sosanh::LaKyTuAn's table (Unicode 14.0).
#ifndef GIAIDAU_TEXT_VOHINH_H_
#define GIAIDAU_TEXT_VOHINH_H_

#include <string_view>

namespace vohinh {

// Whether `kyTu` is a no-break space: U+00A0, U+2007 or U+202F.
bool LaKhoangTrangKhongNgat(char32_t kyTu);

// Whether `kyTu` is a no-break space or a Default_Ignorable_Code_Point.
bool LaVoHinh(char32_t kyTu);

// Whether `kyTu` shows as a blank and is not U+0020 nor a no-break space: the other spaces of
// Unicode (U+1680, U+2000 to U+200A, U+205F, U+3000) and the blank Braille pattern U+2800. A
// name holding one looks as if it held a space, and compares otherwise.
bool LaKhoangTrangLa(char32_t kyTu);

// The first character of `chu` that LaKhoangTrangLa holds, as TimVoHinh finds; 0 when none.
char32_t TimKhoangTrangLa(std::string_view chu);

// The first character of `chu` that LaVoHinh holds, read from its well-formed UTF-8 sequences
// (other bytes are skipped one by one); 0 when there is none.
char32_t TimVoHinh(std::string_view chu);

}  // namespace vohinh

#endif  // GIAIDAU_TEXT_VOHINH_H_
