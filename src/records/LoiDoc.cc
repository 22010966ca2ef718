#include "records/LoiDoc.h"

#include <new>

#include "records/KeHoachNap.h"

namespace {

using Loai = DangDoc::Loai;

std::string TenSoLuong(Loai loai) {
  switch (loai) {
    case Loai::kSoDoiBong:
      return "so doi bong";
    case Loai::kSoCauThu:
      return "so cau thu";
    default:
      return "so tran dau";
  }
}

std::string TenBanGhi(Loai loai) {
  switch (loai) {
    case Loai::kDoiBong:
      return "doi bong";
    case Loai::kCauThu:
      return "cau thu";
    default:
      return "tran dau";
  }
}

bool LaSoLuong(Loai loai) {
  return loai == Loai::kSoDoiBong || loai == Loai::kSoCauThu || loai == Loai::kSoTranDau;
}

}  // namespace

LoiDoc LoiDoc::HetFile(std::int64_t dong, const DangDoc& dangDoc) {
  if (LaSoLuong(dangDoc.loai)) return LoiDoc{dong, "thieu " + TenSoLuong(dangDoc.loai)};
  return LoiDoc{dong, "thieu dong " + TenBanGhi(dangDoc.loai)};
}

LoiDoc LoiDoc::ThieuThang(std::int64_t dong, const DangDoc& dangDoc, int /*co*/, int can,
                          std::string_view /*tuDauDong*/) {
  if (dangDoc.loai == Loai::kTranDau && can == 5) {
    return LoiDoc{dong, "thieu dau # giua hai ti so"};
  }
  return LoiDoc{dong, "dong " + TenBanGhi(dangDoc.loai) + " thieu dau #"};
}

LoiDoc LoiDoc::SoSai(std::int64_t dong, const DangDoc& dangDoc, So so, LoiSo loi,
                     std::int32_t toiDa, std::string_view /*tuDauDong*/) {
  std::string ten;
  switch (so) {
    case So::kSoLuong:
      ten = TenSoLuong(dangDoc.loai);
      break;
    case So::kCanNang:
      ten = "can nang";
      break;
    case So::kTiSoDoi1:
      ten = "ti so doi 1";
      break;
    case So::kTiSoDoi2:
      ten = "ti so doi 2";
      break;
  }
  switch (loi) {
    case LoiSo::kAm:
      return LoiDoc{dong, ten + " am"};
    case LoiSo::kVuotQua:
      return LoiDoc{dong, ten + " vuot qua " + std::to_string(toiDa)};
    case LoiSo::kThapPhan:
      return LoiDoc{dong, ten + " co phan thap phan, can so nguyen"};
    default:
      return LoiDoc{dong, ten + " khong phai so nguyen hop le"};
  }
}

LoiDoc LoiDoc::KyTuDieuKhien(std::int64_t dong, const DangDoc& dangDoc, char byte,
                             std::string_view /*tuDauDong*/) {
  static const char kHex[] = "0123456789ABCDEF";
  const auto b = static_cast<unsigned char>(byte);
  const std::string loai =
      LaSoLuong(dangDoc.loai) ? TenSoLuong(dangDoc.loai) : "dong " + TenBanGhi(dangDoc.loai);
  return LoiDoc{dong, loai + " co ky tu dieu khien \\x" + kHex[b >> 4] + kHex[b & 15]};
}

LoiDoc LoiDoc::QuaLon() {
  return LoiDoc{1, "file lon hon " + std::to_string(kCoTepToiDa >> 20) + " MiB"};
}

// Memory may still be short when these are made: if the reason cannot be made whole, a short one
// that needs no memory of its own (15 bytes at most) says the same.
LoiDoc LoiDoc::HetBoNhoKhiKiemTra() {
  try {
    return LoiDoc{1, "khong du bo nho de doc file; du lieu dang dung van giu nguyen"};
  } catch (const std::bad_alloc&) {
    return LoiDoc{1, "het bo nho: giu"};
  }
}

LoiDoc LoiDoc::HetBoNhoKhiLuu() {
  try {
    return LoiDoc{1, "khong du bo nho de luu du lieu; du lieu cu da bi xoa"};
  } catch (const std::bad_alloc&) {
    return LoiDoc{1, "het bo nho: xoa"};
  }
}
