/*
 * Sorts blank and unseen characters by code point, and finds the first in a text by giving the
 * matching predicate to the UTF-8 search.
 */
#include "text/VoHinh.h"

#include <cstddef>

#include "text/ChuanHoaDuLieu.h"
#include "text/Utf8.h"

namespace vohinh {

bool LaKhoangTrangKhongNgat(char32_t kyTu) {
  return kyTu == 0x00A0 || kyTu == 0x2007 || kyTu == 0x202F;
}

bool LaVoHinh(char32_t kyTu) { return LaKhoangTrangKhongNgat(kyTu) || sosanh::LaKyTuAn(kyTu); }

bool LaKhoangTrangLa(char32_t kyTu) {
  return kyTu == 0x1680 || (kyTu >= 0x2000 && kyTu <= 0x200A && kyTu != 0x2007) || kyTu == 0x205F ||
         kyTu == 0x3000 || kyTu == 0x2800;
}

char32_t TimKhoangTrangLa(std::string_view chu) {
  const std::string_view kyTuDo = utf8::TimKyTu(chu, LaKhoangTrangLa);
  char32_t kyTu = 0;
  // The match is a well-formed sequence, so decoding it succeeds. LaKhoangTrangLa rejects U+0000,
  // so 0 can only mean no match.
  if (!kyTuDo.empty()) utf8::GiaiMa(kyTuDo, 0, &kyTu);
  return kyTu;
}

char32_t TimVoHinh(std::string_view chu) {
  const std::string_view kyTuDo = utf8::TimKyTu(chu, LaVoHinh);
  char32_t kyTu = 0;
  if (!kyTuDo.empty()) utf8::GiaiMa(kyTuDo, 0, &kyTu);
  return kyTu;
}

}  // namespace vohinh
