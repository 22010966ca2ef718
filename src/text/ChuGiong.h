// Letters that look like Latin ones and are not, in a name typed in Latin letters: the
// Icelandic eth (Ð U+00D0, ð U+00F0) typed for the Vietnamese Đ/đ, and Cyrillic or Greek
// letters that share a Latin letter's shape (Cyrillic а, Greek Ο). A name holding one looks
// right and is found by no search typed on a Latin keyboard.
#ifndef GIAIDAU_TEXT_CHUGIONG_H_
#define GIAIDAU_TEXT_CHUGIONG_H_

#include <string>
#include <string_view>

namespace chugiong {

// Such a letter of `ten`, read from its well-formed UTF-8 sequences (other bytes are skipped):
// its first Ð or ð at the start of a word (where a Vietnamese Đ/đ would stand; inside a word,
// as in "Sigurðsson", it is the Icelandic letter), else its first Cyrillic or Greek look-alike
// when `ten` also holds a Latin letter (a name all in Cyrillic or Greek is left alone); 0 when
// there is none.
char32_t TimChuGiong(std::string_view ten);

// The Latin letter that the look-alike `kyTu` stands for, in its case: a for the Cyrillic а, Đ
// for Ð; 0 for any other character. It stands for it only where TimChuGiong would find it: an
// eth where no letter (LaChu) comes before it in its word, a Cyrillic or Greek letter in a name
// that holds a Latin letter (CoChuLatin).
char32_t ChuLatinCua(char32_t kyTu);
// Whether `kyTu` is Ð or ð.
bool LaEth(char32_t kyTu);
// A letter as TimChuGiong tells where words start: a Latin letter, an eth or a look-alike.
bool LaChu(char32_t kyTu);
// Whether `ten` holds a Latin letter, read as TimChuGiong reads it.
bool CoChuLatin(std::string_view ten);

// What is wrong with the look-alike `kyTu`, for a message: "Kirin U+0430 giong chu Latin",
// "U+00D0 (eth), khong phai chu D gach U+0110".
std::string MoTa(char32_t kyTu);

}  // namespace chugiong

#endif  // GIAIDAU_TEXT_CHUGIONG_H_
