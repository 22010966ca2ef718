// The first problem of a load: the line where it was found and a one-line reason. Every reason
// reads "<what was being read>: <what is wrong>: "<the field at fault, or the line>"; <which
// count to check>", the last two parts only where they help, so that the user can tell a wrong
// line from a wrong count without the code. The check step says what it was reading and which count
// to check where it finds the problem; the shape of the reason and the wording of each problem are
// made here.
#ifndef GIAIDAU_RECORDS_LOIDOC_H_
#define GIAIDAU_RECORDS_LOIDOC_H_

#include <cstdint>
#include <string>
#include <string_view>

struct LoiDoc {
  std::int64_t dong = 1;  // from 1
  std::string lyDo;

  // The numbers a line holds, and what can be wrong with one.
  enum class SoCuaDong { kSoLuong, kCanNang, kTiSoDoi1, kTiSoDoi2 };
  // kNgoaiKhoang: beyond what a signed 32-bit integer holds; kVuotQua: above a count's limit;
  // kChuThaySo: digits run straight into a letter that stands for a digit ("1O", "2l"); kChuCai:
  // such a letter where the number starts ("O").
  enum class LoiSo { kKhongPhaiSo, kThapPhan, kAm, kVuotQua, kNgoaiKhoang, kChuThaySo, kChuCai };

  // A problem in line `dong`: `dangDoc` says what was being read there, `vanDe` what is wrong
  // (one of the problems below), `chu` the text that shows it (the field at fault, or the line
  // without its line end), `nhac` which count to check or what to change ("" for none).
  static LoiDoc TaiDong(std::int64_t dong, std::string_view dangDoc, std::string_view vanDe,
                        std::string_view chu, std::string_view nhac);
  // The text ended where `dangDoc` was expected; `dong` is the line after the last.
  static LoiDoc HetFile(std::int64_t dong, std::string_view dangDoc, std::string_view nhac);

  // The problems of a line, for TaiDong.
  // A record line with `soTimThay` '#' where it needs `soYeuCau`.
  static std::string ThieuPhanCach(int soTimThay, int soYeuCau);
  // A count line that holds a '#', as a record line does.
  static std::string DongBanGhi();
  // The number `so` of the line is wrong as `loi` says; `toiDa` is the limit of kVuotQua.
  static std::string SoSai(SoCuaDong so, LoiSo loi, std::int32_t toiDa);
  // A control character, whose bytes are `kyTu`.
  static std::string KyTuDieuKhien(std::string_view kyTu);
  // A character no one can see (vohinh::LaVoHinh) in a count line.
  static std::string KyTuVoHinh(char32_t kyTu);
  // Text other than blanks between a match's first goal count and the '#' after it.
  static std::string ChuSauTiSoDoi1();

  // Which count to check, for TaiDong and HetFile: "<tenSo> o dong <dongSo> co dung khong?".
  static std::string HoiSo(std::string_view tenSo, std::int64_t dongSo);
  // "co thieu dong <tenSo> khong?".
  static std::string HoiThieu(std::string_view tenSo);
  // For kChuThaySo and kChuCai, the letter `chu` typed for a digit: "chu O thay cho so 0?".
  static std::string HoiChuThaySo(char chu);
  // For a record line whose tabs would make up its missing '#': tabs do not part fields.
  static std::string HoiTab();
  // For ChuSauTiSoDoi1: how two goal counts are written.
  static std::string HoiHaiTiSo();

  // The file is larger than the load takes (KiemTraGiaiDau::kKichThuocToiDa), at line 1.
  static LoiDoc QuaLon();
  // The file is `bangMa` (UTF-16, UTF-32), after a UTF-8 byte order mark when `sauBomUtf8`, at
  // line 1.
  static LoiDoc BangMaKhac(std::string_view bangMa, bool sauBomUtf8);
  // Only CRs end the file's lines, at line 1.
  static LoiDoc ChiCR();
};

#endif  // GIAIDAU_RECORDS_LOIDOC_H_
