// The first step of a load: reads the whole text of GiaiDau.txt, changes nothing, and returns
// either its first problem or the plan of where every record and field lies (KeHoachNap).
//
// The text holds a team count line; for each team a team line (name#locality#coach), a squad
// count line and that many player lines (six fields each ended by '#', then the weight); then a
// match count line and that many match lines (four fields ended by '#', then goals#goals).
// Blank lines (spaces and tabs only) are skipped, text after a number is ignored, a CR before a
// line feed is dropped, a byte order mark at the start is skipped, and lines after the last
// match are not read, but text between a match's first goal count and its '#' is refused.
// Refused also: a file larger than kKichThuocToiDa, a UTF-16 file, a file whose lines end in CR
// only; a line read that holds a control byte, or a C1 or bidirectional control written in
// well-formed UTF-8 wherever it stands; a count line holding a '#' or a character no one can
// see (vohinh::LaVoHinh); a number with a decimal part, or run straight into a letter that
// stands for a digit ("1O"); a count below 0 or above its capacity.
#ifndef GIAIDAU_RECORDS_KIEMTRAGIAIDAU_H_
#define GIAIDAU_RECORDS_KIEMTRAGIAIDAU_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "records/BoDocDong.h"
#include "records/BoiCanhDoc.h"
#include "records/KeHoachNap.h"
#include "records/LoaiDong.h"
#include "records/LoiDoc.h"

class KiemTraGiaiDau {
 public:
  // The largest GiaiDau.txt a load takes, far above a full tournament's 2 MB or so; larger files
  // are refused before they are read.
  static constexpr std::size_t kKichThuocToiDa = std::size_t{64} << 20;

  // With no problem in `noiDung`, fills `keHoach` (emptied first) and returns nothing; else
  // returns the first problem, and `keHoach` holds nothing of use.
  static std::optional<LoiDoc> LapKeHoach(std::string_view noiDung, const SucChua& sucChua,
                                          KeHoachNap* keHoach);

  // The problem of a text saved in another encoding than UTF-8 (UTF-16, UTF-32, perhaps after a
  // UTF-8 byte order mark) or whose lines end in CR alone, at line 1; nothing for any other. The
  // one rule for every text file the program reads.
  static std::optional<LoiDoc> BangMaSai(std::string_view noiDung);

  // Reads a signed 32-bit decimal at the start of `chu`, after spaces and tabs; `conLai` gets
  // what follows its digits. Returns the problem, if any: no digit (kKhongPhaiSo), a value
  // beyond 32 bits (kNgoaiKhoang), digits followed at once by '.' or ',' and a digit
  // (kThapPhan), or digits followed at once by O, o, l or I with only such letters and digits up
  // to the next byte that is no letter (kChuThaySo, "1O", "2l"; `conLai` then starts at the
  // letter); `so` is then unchanged.
  static std::optional<LoiDoc::LoiSo> DocSo(std::string_view chu, std::int32_t* so,
                                            std::string_view* conLai);

 private:
  // A count read: its value and its line.
  struct SoLuong {
    std::int32_t so;
    std::uint32_t dong;
  };

  KiemTraGiaiDau(std::string_view noiDung, KeHoachNap* keHoach);

  // Each reader reads its part of the text into the plan and returns its first problem, if any.
  std::optional<LoiDoc> DocTatCa(const SucChua& sucChua);
  std::optional<LoiDoc> DocDoiBong(DangDoc dangDoc, std::int32_t soCauThuToiDa);
  std::optional<LoiDoc> DocCauThu(DangDoc dangDoc);
  std::optional<LoiDoc> DocTranDau(DangDoc dangDoc);
  // A count line into `soLuong`: a number from 0 to `toiDa`, the rest of the line ignored.
  std::optional<LoiDoc> DocSoLuong(Loai loai, std::int32_t toiDa, SoLuong* soLuong);
  // The problem of `dong`, the line read where `dangDoc` was expected, if any: the end of the
  // text, a control character, or fewer '#' than the kind's text fields need.
  std::optional<LoiDoc> KiemDong(const std::optional<Dong>& dong, DangDoc dangDoc) const;

  // The text of `dong` after its '#' at `phanCach`.
  std::string_view SauPhanCach(const Dong& dong, std::uint32_t phanCach) const;
  // The place of the byte `p` of the text, as the plan keeps it.
  std::uint32_t ViTriCua(const char* p) const {
    return static_cast<std::uint32_t>(p - noiDung_.data());
  }

  std::string_view noiDung_;
  BoDocDong doc_;
  KeHoachNap* keHoach_;
  BoiCanhDoc boiCanh_;
};

#endif  // GIAIDAU_RECORDS_KIEMTRAGIAIDAU_H_
