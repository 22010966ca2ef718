/*
 * Converts UTF-16 to UTF-8 in two ways: Them carries a waiting high surrogate or CR from one call
 * to the next, while ThanhUtf8 sees the whole text and needs no state.
 */
#include "platform/ChuyenUtf16.h"

#include "text/Utf8.h"

namespace {

constexpr char32_t kThayThe = 0xFFFD;

bool LaNuaCao(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool LaNuaThap(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

char32_t GhepCap(char16_t nuaCao, char16_t nuaThap) {
  // For D83D DE00, 0x3D << 10 is 0xF400; adding 0x200 and 0x10000 gives U+1F600.
  return 0x10000 + ((char32_t{nuaCao} - 0xD800) << 10) + (char32_t{nuaThap} - 0xDC00);
}

}  // namespace

bool ChuyenUtf16::Them(const char16_t* p, std::size_t n, std::string* ra) {
  for (std::size_t i = 0; i < n && !het_; ++i) {
    const char16_t u = p[i];
    if (nuaCaoCho_ != 0) {
      if (LaNuaThap(u)) {
        utf8::MaHoa(GhepCap(nuaCaoCho_, u), ra);
        nuaCaoCho_ = 0;
        continue;
      }
      // The waiting half has no partner, but `u` is still handled below as a unit of its own.
      utf8::MaHoa(kThayThe, ra);
      nuaCaoCho_ = 0;
    }
    if (crCho_) {
      crCho_ = false;
      // Before LF the held CR is dropped; before anything else, another CR included, it is written
      // first.
      if (u != u'\n') ra->push_back('\r');
    }
    if (u == 0x1A) {
      het_ = true;
    } else if (u == u'\r') {
      crCho_ = true;
    } else if (LaNuaCao(u)) {
      nuaCaoCho_ = u;
    } else if (LaNuaThap(u)) {
      utf8::MaHoa(kThayThe, ra);
    } else {
      utf8::MaHoa(u, ra);
    }
  }
  return !het_;
}

std::string ChuyenUtf16::ThanhUtf8(std::u16string_view text) {
  std::string ra;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t u = text[i];
    if (LaNuaCao(u) && i + 1 < text.size() && LaNuaThap(text[i + 1])) {
      utf8::MaHoa(GhepCap(u, text[++i]), &ra);
    } else {
      utf8::MaHoa(LaNuaCao(u) || LaNuaThap(u) ? kThayThe : u, &ra);
    }
  }
  return ra;
}
