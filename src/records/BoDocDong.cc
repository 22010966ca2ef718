#include "records/BoDocDong.h"

#include <cstring>

#include "records/ByteDung.h"
#include "text/Utf8.h"

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Whether the control byte at `q`, before `het`, ends what the reader takes as the line: the
// line feed, or one that refuses the line. A tab is text, and a CR right before the line feed
// is the line end's.
bool DungO(const char* q, const char* het) {
  if (*q == '\t') return false;
  if (*q == '\r') return q + 1 == het || q[1] != '\n';
  return true;
}

// Notes the '#' at `viTri` in `phanCach`.
void ThemPhanCach(PhanCachCuaDong* phanCach, std::uint32_t viTri) {
  if (phanCach->so < PhanCachCuaDong::kToiDa) phanCach->viTri[phanCach->so] = viTri;
  ++phanCach->so;
}

// The plain look from `p` on, its '#' added to those `phanCach` holds; sets *coByteCao for a
// byte 0x80-0xFF. Returns where the line's own bytes stop.
const char* QuetTu(const char* goc, const char* p, const char* het, PhanCachCuaDong* phanCach,
                   bool* coByteCao) {
  for (; p != het && !(utf8::LaByteDieuKhien(*p) && DungO(p, het)); ++p) {
    if (static_cast<unsigned char>(*p) >= 0x80) *coByteCao = true;
    if (*p == '#') ThemPhanCach(phanCach, static_cast<std::uint32_t>(p - goc));
  }
  return p;
}

}  // namespace

BoDocDong::BoDocDong(std::string_view noiDung)
    : goc_(noiDung.data()), het_(noiDung.data() + noiDung.size()), viTri_(noiDung.data()) {
  if (noiDung.substr(0, 3) == kBom) viTri_ += 3;
}

BoDocDong::KetQuaQuet BoDocDong::QuetTungByte(const char* goc, const char* tu, const char* het,
                                              PhanCachCuaDong* phanCach) {
  phanCach->so = 0;
  bool coByteCao = false;
  const char* const dung = QuetTu(goc, tu, het, phanCach, &coByteCao);
  return KetQuaQuet{dung, coByteCao};
}

BoDocDong::KetQuaQuet BoDocDong::Quet(const char* goc, const char* tu, const char* het,
                                      PhanCachCuaDong* phanCach) {
  phanCach->so = 0;
  std::uint32_t cao = 0;  // not 0 once a byte 0x80-0xFF stood before `p`
  const char* p = tu;
  for (;; p += timbyte::kKhoi) {
    if (het - p < timbyte::kKhoi) {
      // The last bytes of the text, fewer than a block: as the plain way reads them.
      bool coByteCao = cao != 0;
      const char* const dung = QuetTu(goc, p, het, phanCach, &coByteCao);
      return KetQuaQuet{dung, coByteCao};
    }
    const timbyte::DanhDau khoi = timbyte::DanhDauKhoi(p);
    std::uint32_t bit = khoi.dieuKhien;
    while (bit != 0 && !DungO(p + timbyte::BitThapNhat(bit), het)) bit &= bit - 1;
    // The bytes of the block that belong to the line: those before the byte it stops at, or all.
    const std::uint32_t cuaDong = bit != 0 ? (bit & (~bit + 1)) - 1 : ~std::uint32_t{0};
    cao |= khoi.cao & cuaDong;
    for (std::uint32_t thang = khoi.phanCach & cuaDong; thang != 0; thang &= thang - 1) {
      ThemPhanCach(phanCach, static_cast<std::uint32_t>(p - goc) +
                                 static_cast<std::uint32_t>(timbyte::BitThapNhat(thang)));
    }
    if (bit != 0) return KetQuaQuet{p + timbyte::BitThapNhat(bit), cao != 0};
  }
}

std::optional<Dong> BoDocDong::Tiep() {
  // Every path returns this one object, so it is built where the caller keeps it.
  std::optional<Dong> ket;
  const char* const het = het_;
  for (;;) {
    if (viTri_ == het) return ket;
    ++soDong_;
    const char* p = viTri_;
    // Spaces and tabs alone make a blank line.
    while (p != het && (*p == ' ' || *p == '\t')) ++p;
    // A CR at the very end of the text ends its last line, as a CR LF would.
    if (p != het && *p == '\r' && (p + 1 == het || p[1] == '\n')) ++p;
    if (p == het) {
      viTri_ = het;
      return ket;
    }
    if (*p != '\n') break;
    viTri_ = p + 1;
  }
  Dong& dong = ket.emplace();
  const char* const batDau = viTri_;
  const KetQuaQuet quet = Quet(goc_, batDau, het, &dong.phanCach);
  const char* p = quet.dung;
  const char* cuoi = p;
  if (p != het && *p != '\n' && !(*p == '\r' && p + 1 == het)) {
    dong.dieuKhien = std::string_view(p, 1);
    const void* xuongDong = std::memchr(p, '\n', static_cast<std::size_t>(het - p));
    cuoi = xuongDong ? static_cast<const char*>(xuongDong) : het;
  }
  viTri_ = cuoi == het ? het : cuoi + 1;
  // A CR LF file reads exactly like an LF one.
  if (cuoi != het && *cuoi == '\n' && cuoi > batDau && cuoi[-1] == '\r') --cuoi;
  dong.so = soDong_;
  dong.chu = std::string_view(batDau, static_cast<std::size_t>(cuoi - batDau));
  // The rare line that is not ASCII is looked at again for Unicode controls.
  if (quet.coByteCao || !dong.dieuKhien.empty()) {
    const std::string_view unicode = timbyte::DieuKhienUnicode(dong.chu);
    if (!unicode.empty() && (dong.dieuKhien.empty() || unicode.data() < dong.dieuKhien.data())) {
      dong.dieuKhien = unicode;
    }
  }
  return ket;
}
