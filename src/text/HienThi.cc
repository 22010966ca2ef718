#include "text/HienThi.h"

#include "text/Utf8.h"

namespace hienthi {
namespace {

void ThemHex(std::string* ra, std::string_view byte) {
  static const char kHex[] = "0123456789ABCDEF";
  for (const char c : byte) {
    const auto b = static_cast<unsigned char>(c);
    *ra += {'\\', 'x', kHex[b >> 4], kHex[b & 15]};
  }
}

}  // namespace

std::string GiaTri(std::string_view giaTri) {
  std::string ra;
  std::size_t i = 0;
  while (i < giaTri.size()) {
    char32_t kyTu = static_cast<unsigned char>(giaTri[i]);
    const std::size_t soByte = kyTu < 0x80 ? 1 : utf8::GiaiMa(giaTri, i, &kyTu);
    // A byte that is not UTF-8 stands alone.
    const std::size_t dai = soByte == 0 ? 1 : soByte;
    if (i + dai > kSoByteToiDa) break;
    const std::string_view kyTuDo = giaTri.substr(i, dai);
    if (soByte == 0 || utf8::LaByteDieuKhien(giaTri[i]) || utf8::LaDieuKhien(kyTu)) {
      // A terminal acts on controls, and bytes that are not UTF-8 may form one in its encoding.
      ThemHex(&ra, kyTuDo);
    } else {
      ra += kyTuDo;
    }
    i += dai;
  }
  if (i < giaTri.size()) ra += "...";
  return ra;
}

}  // namespace hienthi
