#include "text/VoHinh.h"

#include <cstddef>

#include "text/ChuanHoaDuLieu.h"
#include "text/Utf8.h"

namespace vohinh {

bool LaKhoangTrangKhongNgat(char32_t kyTu) {
  return kyTu == 0x00A0 || kyTu == 0x2007 || kyTu == 0x202F;
}

bool LaVoHinh(char32_t kyTu) { return LaKhoangTrangKhongNgat(kyTu) || sosanh::LaKyTuAn(kyTu); }

char32_t TimVoHinh(std::string_view chu) {
  for (std::size_t i = 0; i < chu.size();) {
    char32_t kyTu = static_cast<unsigned char>(chu[i]);
    const std::size_t soByte = kyTu < 0x80 ? 1 : utf8::GiaiMa(chu, i, &kyTu);
    if (soByte == 0) {
      ++i;
      continue;
    }
    if (LaVoHinh(kyTu)) return kyTu;
    i += soByte;
  }
  return 0;
}

}  // namespace vohinh
