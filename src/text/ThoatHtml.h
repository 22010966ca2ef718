// Text from outside made safe to stand in an HTML page, as text or inside a quoted attribute:
// the one place a value becomes markup.
#ifndef GIAIDAU_TEXT_THOATHTML_H_
#define GIAIDAU_TEXT_THOATHTML_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace html {

// The most bytes one byte of a value can become ("&quot;").
inline constexpr std::size_t kToiDaMoiByte = 6;

// Writes `giaTri` at `dich` with & < > " ' as character references, and as U+FFFD each byte
// that is not part of valid UTF-8 and each control character (C0 but the tab, DEL, C1, and the
// bidirectional controls that would reorder what is shown); the rest as it is. `dich` must have
// room for kToiDaMoiByte bytes per byte of `giaTri`. Returns the end of what it wrote.
char* GhiVanBan(std::string_view giaTri, char* dich);

// The same, appended to `ra`.
void ThemVanBan(std::string_view giaTri, std::string* ra);

}  // namespace html

#endif  // GIAIDAU_TEXT_THOATHTML_H_
