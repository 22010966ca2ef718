// PROVISIONAL: see SoSanhTen.h.
#include "records/SoSanhTen.h"

#include "records/DoRong.h"

namespace sosanh {
namespace {

// Each row: a base letter, then every precomposed Vietnamese letter built on it.
constexpr std::string_view kChuCoDau[] = {
    "aàáảãạăằắẳẵặâầấẩẫậ",
    "AÀÁẢÃẠĂẰẮẲẴẶÂẦẤẨẪẬ",
    "eèéẻẽẹêềếểễệ",
    "EÈÉẺẼẸÊỀẾỂỄỆ",
    "iìíỉĩị",
    "IÌÍỈĨỊ",
    "oòóỏõọôồốổỗộơờớởỡợ",
    "OÒÓỎÕỌÔỒỐỔỖỘƠỜỚỞỠỢ",
    "uùúủũụưừứửữự",
    "UÙÚỦŨỤƯỪỨỬỮỰ",
    "yỳýỷỹỵ",
    "YỲÝỶỸỴ",
    "dđ",
    "DĐ",
};

// The base letter of `kyTu`, or 0 when it is none of kChuCoDau's.
char ChuGoc(char32_t kyTu) {
  for (const std::string_view hang : kChuCoDau) {
    char32_t k;
    for (std::size_t i = 1; i < hang.size(); i += bang::GiaiMaUtf8(hang, i, &k)) {
      bang::GiaiMaUtf8(hang, i, &k);
      if (k == kyTu) return hang[0];
    }
  }
  return 0;
}

}  // namespace

bool CungTen(std::string_view a, std::string_view b) { return a == b; }

std::string BoDau(std::string_view s) {
  std::string ra;
  for (std::size_t i = 0; i < s.size();) {
    char32_t kyTu;
    const std::size_t soByte = bang::GiaiMaUtf8(s, i, &kyTu);
    if (soByte == 0) return std::string(s);
    if (kyTu < 0x300 || kyTu > 0x36F) {
      const char goc = kyTu < 0x80 ? '\0' : ChuGoc(kyTu);
      if (goc != '\0') {
        ra += goc;
      } else {
        ra.append(s, i, soByte);
      }
    }
    i += soByte;
  }
  return ra;
}

}  // namespace sosanh
