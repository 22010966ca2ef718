/*
 * Tells ASCII, UTF-8 and other text apart, and adds at most one warning for a whole text. Lines
 * are tested separately, so a malformed one does not hide those after it from the count; only the
 * first is quoted.
 */
#include "tournament/BangMaTep.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "text/Utf8.h"

namespace canhbao {

BangMa BangMaCua(std::string_view chu) {
  BangMa bangMa = BangMa::kAscii;
  for (std::size_t i = 0; i < chu.size();) {
    // ASCII, nearly all of a file, 64 bytes at a time.
    std::uint64_t tam[8];
    if (chu.size() - i >= sizeof tam) {
      std::memcpy(tam, chu.data() + i, sizeof tam);
      const std::uint64_t hoac =
          tam[0] | tam[1] | tam[2] | tam[3] | tam[4] | tam[5] | tam[6] | tam[7];
      // Only bytes outside ASCII have the high bit set, so one test on the OR settles 64 bytes. A
      // block that fails is decoded by one character, then the fast look is tried again.
      if ((hoac & 0x8080808080808080u) == 0) {
        i += sizeof tam;
        continue;
      }
    }
    char32_t kyTu;
    const std::size_t soByte = utf8::GiaiMa(chu, i, &kyTu);
    if (soByte == 0) return BangMa::kKhac;
    if (soByte > 1) bangMa = BangMa::kUtf8;
    i += soByte;
  }
  return bangMa;
}

namespace {

bool LaUtf8(std::string_view chu) { return BangMaCua(chu) != BangMa::kKhac; }

}  // namespace

void XetUtf8(std::string_view daDoc, DanhSach* ds) {
  std::uint32_t dong = 0;
  std::uint32_t dongDau = 0;
  std::string_view chuDau;
  std::size_t soDong = 0;
  for (std::size_t p = 0; p < daDoc.size();) {
    ++dong;
    // A last line without a newline gives npos, cut to the size here; p then passes the end and
    // the loop stops.
    const std::size_t xuongDong = std::min(daDoc.find('\n', p), daDoc.size());
    const std::string_view chu = daDoc.substr(p, xuongDong - p);
    if (!LaUtf8(chu)) {
      if (soDong++ == 0) {
        dongDau = dong;
        chuDau = chu;
      }
    }
    p = xuongDong + 1;
  }
  if (soDong == 0) return;
  if (!chuDau.empty() && chuDau.back() == '\r') chuDau.remove_suffix(1);
  ThemCanhBao(ds, dongDau,
              "file co " + ChuSo(soDong) +
                  " dong khong phai UTF-8 (luu theo bang ma cu?), dong dau tien la dong nay: " +
                  TrongNgoac(chuDau) +
                  "; hay luu lai file duoi dang UTF-8 (Save As, Encoding: UTF-8)");
}

}  // namespace canhbao
