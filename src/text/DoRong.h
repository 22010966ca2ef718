// How many terminal columns a cell value takes up.
#ifndef GIAIDAU_TEXT_DORONG_H_
#define GIAIDAU_TEXT_DORONG_H_

#include <cstddef>
#include <string_view>

namespace bang {

// Display columns of `giaTri`. A valid UTF-8 value counts 0 for a nonspacing or enclosing mark
// (Mn, Me) and for a Hangul medial vowel or final consonant (U+1160-U+11FF, U+D7B0-U+D7FF), as
// the C library's wcwidth and terminals do, 2 for an East Asian Wide or Fullwidth character and
// 1 for any other code point;
// anything that is not valid UTF-8 counts one column per byte, as ASCII does.
std::size_t DoRong(std::string_view giaTri);

}  // namespace bang

#endif  // GIAIDAU_TEXT_DORONG_H_
