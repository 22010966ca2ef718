// The first problem of a load: the line where it was found and a one-line reason. Every reason
// is made here, by the builders below, so that all of them read alike.
#ifndef GIAIDAU_RECORDS_LOIDOC_H_
#define GIAIDAU_RECORDS_LOIDOC_H_

#include <cstdint>
#include <string>
#include <string_view>

// What the checker was reading when it met a problem, for the reason to name.
struct DangDoc {
  enum class Loai { kSoDoiBong, kDoiBong, kSoCauThu, kCauThu, kSoTranDau, kTranDau };
  Loai loai;
  // Records: the place of this one among those declared, from 1, how many were declared, and
  // the line of that count.
  std::int32_t thu = 0;
  std::int32_t tong = 0;
  std::int64_t dongTong = 0;
  // Players and squad counts: their team's name and line.
  std::string_view tenDoi{};
  std::int64_t dongDoi = 0;
  // Counts that may be wrong when a line stands where another kind was expected: the team
  // count's line, and the squad count's line of the team read last (0 before the first team).
  std::int64_t dongSoDoiBong = 0;
  std::int64_t dongSoCauThuTruoc = 0;
};

struct LoiDoc {
  std::int64_t dong = 1;  // from 1
  std::string lyDo;

  // The numbers a line holds, and what can be wrong with one.
  enum class So { kSoLuong, kCanNang, kTiSoDoi1, kTiSoDoi2 };
  // kNgoaiKhoang: beyond what a signed 32-bit integer holds; kVuotQua: above a count's limit.
  enum class LoiSo { kKhongPhaiSo, kThapPhan, kAm, kVuotQua, kNgoaiKhoang };

  // The text ended where the line `dangDoc` describes was expected; `dong` is the line after
  // the last.
  static LoiDoc HetFile(std::int64_t dong, const DangDoc& dangDoc);
  // A record line with `co` '#' where it needs `can`. `tuDauDong` is the text from the line's
  // start on (it is cut at the line end here).
  static LoiDoc ThieuThang(std::int64_t dong, const DangDoc& dangDoc, int co, int can,
                           std::string_view tuDauDong);
  // The number `so` of the line is wrong as `loi` says; `toiDa` is the limit of kVuotQua.
  static LoiDoc SoSai(std::int64_t dong, const DangDoc& dangDoc, So so, LoiSo loi,
                      std::int32_t toiDa, std::string_view tuDauDong);

  // A control byte `byte` in a line read.
  static LoiDoc KyTuDieuKhien(std::int64_t dong, const DangDoc& dangDoc, char byte,
                              std::string_view tuDauDong);

  // The file is larger than the load takes (kCoTepToiDa), at line 1.
  static LoiDoc QuaLon();
  // Memory ran out while the file was checked: nothing changed. At line 1. Never throws.
  static LoiDoc HetBoNhoKhiKiemTra();
  // Memory ran out while the records were stored: the tournament was emptied. At line 1.
  // Never throws.
  static LoiDoc HetBoNhoKhiLuu();
};

#endif  // GIAIDAU_RECORDS_LOIDOC_H_
