// Text from outside made safe to stand in an HTML page, as text or inside a quoted attribute:
// the one place a value becomes markup.
#ifndef GIAIDAU_TEXT_THOATHTML_H_
#define GIAIDAU_TEXT_THOATHTML_H_

#include <string>
#include <string_view>

namespace html {

// Appends `giaTri` to `ra` with & < > " ' as character references, and as U+FFFD each byte
// that is not part of valid UTF-8 and each control character (C0 but the tab, DEL, C1, and the
// bidirectional controls that would reorder what is shown). The rest is copied as it is.
void ThemVanBan(std::string_view giaTri, std::string* ra);

}  // namespace html

#endif  // GIAIDAU_TEXT_THOATHTML_H_
