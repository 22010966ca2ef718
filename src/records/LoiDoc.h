// The first problem of a load: the line where it was found and a one-line reason. Every reason
// is made here, by the builders below, so that all of them read alike.
#ifndef GIAIDAU_RECORDS_LOIDOC_H_
#define GIAIDAU_RECORDS_LOIDOC_H_

#include <cstdint>
#include <string>
#include <string_view>

// What the check step keeps while it reads, for a reason to name: the lines of the counts read
// so far and the team being read.
struct DaDoc {
  std::uint32_t dongSoDoiBong = 0;
  std::uint32_t dongSoCauThu = 0;  // the squad count read last; 0 before the first
  std::uint32_t dongSoTranDau = 0;
  std::string_view tenDoi{};
  std::uint32_t dongDoi = 0;
};

// The line the check step expected where it met a problem: its kind and, for a record, its
// place among those declared (from 1) and how many were declared.
struct MongDoi {
  enum class Loai { kSoDoiBong, kDoiBong, kSoCauThu, kCauThu, kSoTranDau, kTranDau };
  Loai loai;
  std::int32_t thu = 0;
  std::int32_t tong = 0;
};

struct LoiDoc {
  std::int64_t dong = 1;  // from 1
  std::string lyDo;

  // The numbers a line holds, and what can be wrong with one.
  enum class So { kSoLuong, kCanNang, kTiSoDoi1, kTiSoDoi2 };
  // kNgoaiKhoang: beyond what a signed 32-bit integer holds; kVuotQua: above a count's limit.
  enum class LoiSo { kKhongPhaiSo, kThapPhan, kAm, kVuotQua, kNgoaiKhoang };

  // In the builders below, `dong` is the line's number, `mongDoi` what was expected there,
  // `daDoc` what had been read before, and `chu` the line's text without its line end.

  // The text ended where a line was expected; `dong` is the line after the last.
  static LoiDoc HetFile(std::int64_t dong, const DaDoc& daDoc, MongDoi mongDoi);
  // A record line with `soTimThay` '#' where it needs `soYeuCau`.
  static LoiDoc ThieuPhanCach(std::int64_t dong, const DaDoc& daDoc, MongDoi mongDoi, int soTimThay,
                              int soYeuCau, std::string_view chu);
  // A count line that holds a '#', as a record line does.
  static LoiDoc DongBanGhi(std::int64_t dong, const DaDoc& daDoc, MongDoi mongDoi,
                           std::string_view chu);
  // The number `so` of the line is wrong as `loi` says; `toiDa` is the limit of kVuotQua.
  static LoiDoc SoSai(std::int64_t dong, const DaDoc& daDoc, MongDoi mongDoi, So so, LoiSo loi,
                      std::int32_t toiDa, std::string_view chu);
  // A control character, whose bytes are `kyTu`, in a line read.
  static LoiDoc KyTuDieuKhien(std::int64_t dong, const DaDoc& daDoc, MongDoi mongDoi,
                              std::string_view kyTu, std::string_view chu);

  // The file is larger than the load takes (KiemTraGiaiDau::kKichThuocToiDa), at line 1.
  static LoiDoc QuaLon();
  // The file is UTF-16, at line 1.
  static LoiDoc Utf16();
  // Only CRs end the file's lines, at line 1.
  static LoiDoc ChiCR();
};

#endif  // GIAIDAU_RECORDS_LOIDOC_H_
