/*
 * Turns a file's text into a value that owns it together with its plan. Both KiemTra overloads end
 * at one LapKeHoach call, and the private constructor is reached only when that reports no
 * problem. Byte spans, the byte order mark and the line-end style are not stored but worked out
 * from the text when asked for.
 */
#include "records/TepGiaiDau.h"

#include <cstring>
#include <utility>

#include "records/KiemTraGiaiDau.h"

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

}  // namespace

TepGiaiDau::TepGiaiDau(std::unique_ptr<char[]> vung, std::size_t kichThuoc, KeHoachNap keHoach)
    : vung_(std::move(vung)), kichThuoc_(kichThuoc), keHoach_(std::move(keHoach)) {
  cauThuDau_.reserve(keHoach_.doiBong.size());
  std::size_t dau = 0;
  // A running sum of squad sizes: squads of 3, 0 and 2 start at 0, 3 and 3, so CauThuCua only adds
  // j to reach a player in the flat list.
  for (const DongDoiBong& doi : keHoach_.doiBong) {
    cauThuDau_.push_back(dau);
    dau += static_cast<std::size_t>(doi.soCauThu);
  }
}

std::variant<TepGiaiDau, LoiDoc> TepGiaiDau::KiemTra(std::unique_ptr<char[]> vung,
                                                     std::size_t kichThuoc,
                                                     const SucChua& sucChua) {
  KeHoachNap keHoach;
  if (auto loi =
          KiemTraGiaiDau::LapKeHoach(std::string_view(vung.get(), kichThuoc), sucChua, &keHoach)) {
    return std::move(*loi);
  }
  return TepGiaiDau(std::move(vung), kichThuoc, std::move(keHoach));
}

std::variant<TepGiaiDau, LoiDoc> TepGiaiDau::KiemTra(std::string_view noiDung,
                                                     const SucChua& sucChua) {
  // One byte more, so that an empty text has room too.
  std::unique_ptr<char[]> vung(new char[noiDung.size() + 1]);
  // An empty view may hold a null pointer, which memcpy must not get even for zero bytes.
  if (!noiDung.empty()) std::memcpy(vung.get(), noiDung.data(), noiDung.size());
  return KiemTra(std::move(vung), noiDung.size(), sucChua);
}

std::optional<TepGiaiDau::KhoangDong> TepGiaiDau::KhoangCuaDong(std::uint32_t so) const {
  const std::string_view noiDung = NoiDung();
  std::size_t tu = CoBom() ? kBom.size() : 0;
  for (std::uint32_t dong = 1; dong < so; ++dong) {
    const std::size_t xuongDong = noiDung.find('\n', tu);
    if (xuongDong == std::string_view::npos) return std::nullopt;
    tu = xuongDong + 1;
  }
  // The last line end is followed by no line.
  if (so == 0 || (tu == noiDung.size() && so > 1)) return std::nullopt;
  const std::size_t xuongDong = noiDung.find('\n', tu);
  if (xuongDong == std::string_view::npos) {
    // A CR at the very end ends the last line, as the load reads it.
    const bool cr = noiDung.size() > tu && noiDung.back() == '\r';
    return KhoangDong{tu, noiDung.size() - (cr ? 1 : 0), noiDung.size()};
  }
  // The first test keeps an empty line from looking at the byte before it, which is not part of
  // that line.
  const std::size_t het =
      xuongDong > tu && noiDung[xuongDong - 1] == '\r' ? xuongDong - 1 : xuongDong;
  return KhoangDong{tu, het, xuongDong + 1};
}

bool TepGiaiDau::CoBom() const { return NoiDung().substr(0, kBom.size()) == kBom; }

TepGiaiDau::XuongDong TepGiaiDau::KieuXuongDongCua(std::string_view noiDung) {
  const std::size_t xuongDong = noiDung.find('\n');
  if (xuongDong == std::string_view::npos) return XuongDong::kKhongCo;
  return xuongDong > 0 && noiDung[xuongDong - 1] == '\r' ? XuongDong::kCRLF : XuongDong::kLF;
}
