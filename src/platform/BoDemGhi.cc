#include "platform/BoDemGhi.h"

#include <cstring>

namespace nentang {

BoDemGhi::BoDemGhi() : vung_(new char[kKichThuocVung]) {
  setp(vung_.get(), vung_.get() + kKichThuocVung);
}

bool BoDemGhi::DayHet() {
  const std::size_t n = static_cast<std::size_t>(pptr() - pbase());
  if (!loi_ && n > 0 && !GhiHet(pbase(), n)) loi_ = true;
  setp(vung_.get(), vung_.get() + kKichThuocVung);
  return !loi_;
}

BoDemGhi::int_type BoDemGhi::overflow(int_type c) {
  if (!DayHet()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize BoDemGhi::xsputn(const char* s, std::streamsize n) {
  if (loi_) return 0;
  const std::size_t con = static_cast<std::size_t>(n);
  // A long piece goes straight through: copying it into the room first costs more than the
  // system call it would save.
  if (con >= kDuDaiDiThang) {
    if (!DayHet() || !GhiHet(s, con)) {
      loi_ = true;
      return 0;
    }
    return n;
  }
  if (con > static_cast<std::size_t>(epptr() - pptr()) && !DayHet()) return 0;
  std::memcpy(pptr(), s, con);
  pbump(static_cast<int>(con));
  return n;
}

int BoDemGhi::sync() { return DayHet() ? 0 : -1; }

}  // namespace nentang
