#include "platform/ChuyenUtf16.h"

namespace {

void GhiMa(char32_t c, std::string* ra) {
  if (c < 0x80) {
    ra->push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    ra->push_back(static_cast<char>(0xC0 | (c >> 6)));
    ra->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    ra->push_back(static_cast<char>(0xE0 | (c >> 12)));
    ra->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    ra->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    ra->push_back(static_cast<char>(0xF0 | (c >> 18)));
    ra->push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    ra->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    ra->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

constexpr char32_t kThayThe = 0xFFFD;

bool LaNuaCao(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool LaNuaThap(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

bool ChuyenUtf16::Them(const char16_t* p, std::size_t n, std::string* ra) {
  for (std::size_t i = 0; i < n && !het_; ++i) {
    const char16_t u = p[i];
    if (nuaCaoCho_ != 0) {
      if (LaNuaThap(u)) {
        GhiMa(0x10000 + ((char32_t{nuaCaoCho_} - 0xD800) << 10) + (char32_t{u} - 0xDC00), ra);
        nuaCaoCho_ = 0;
        continue;
      }
      GhiMa(kThayThe, ra);
      nuaCaoCho_ = 0;
    }
    if (crCho_) {
      crCho_ = false;
      if (u != u'\n') ra->push_back('\r');
    }
    if (u == 0x1A) {
      het_ = true;
    } else if (u == u'\r') {
      crCho_ = true;
    } else if (LaNuaCao(u)) {
      nuaCaoCho_ = u;
    } else if (LaNuaThap(u)) {
      GhiMa(kThayThe, ra);
    } else {
      GhiMa(u, ra);
    }
  }
  return !het_;
}
