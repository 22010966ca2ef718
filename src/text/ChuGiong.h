// Letters that look like Latin ones and are not, in a name typed in Latin letters: the
// Icelandic eth (Ð U+00D0, ð U+00F0) typed for the Vietnamese Đ/đ, and Cyrillic or Greek
// letters that share a Latin letter's shape (Cyrillic а, Greek Ο). A name holding one looks
// right and is found by no search typed on a Latin keyboard.
#ifndef GIAIDAU_TEXT_CHUGIONG_H_
#define GIAIDAU_TEXT_CHUGIONG_H_

#include <string_view>

namespace chugiong {

// Such a letter of `ten`, read from its well-formed UTF-8 sequences (other bytes are skipped):
// its first Ð or ð at the start of a word (where a Vietnamese Đ/đ would stand; inside a word,
// as in "Sigurðsson", it is the Icelandic letter), else its first Cyrillic or Greek look-alike
// when `ten` also holds a Latin letter (a name all in Cyrillic or Greek is left alone); 0 when
// there is none.
char32_t TimChuGiong(std::string_view ten);

}  // namespace chugiong

#endif  // GIAIDAU_TEXT_CHUGIONG_H_
