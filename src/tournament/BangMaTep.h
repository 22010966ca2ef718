// Whether a text read is UTF-8: the one look at every byte the warnings take, and the one
// warning for a file saved in a legacy code page.
#ifndef GIAIDAU_TOURNAMENT_BANGMATEP_H_
#define GIAIDAU_TOURNAMENT_BANGMATEP_H_

#include <string_view>

#include "tournament/CanhBaoTen.h"

namespace canhbao {

// What a text is written in: ASCII only, UTF-8 beyond ASCII, or something else.
enum class BangMa { kAscii, kUtf8, kKhac };

BangMa BangMaCua(std::string_view chu);

// A file saved in a legacy code page has such text on most lines: one warning for all of them,
// at the first line of `daDoc` (the text read) that is not UTF-8.
void XetUtf8(std::string_view daDoc, DanhSach* ds);

}  // namespace canhbao

#endif  // GIAIDAU_TOURNAMENT_BANGMATEP_H_
