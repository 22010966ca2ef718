// The first step of a load: reads the whole text of GiaiDau.txt, changes nothing, and returns
// either its first problem or the plan of where every record and field lies (KeHoachNap).
//
// The text holds a team count line; for each team a team line (name#locality#coach), a squad
// count line and that many player lines (six fields each ended by '#', then the weight); then a
// match count line and that many match lines (four fields ended by '#', then goals#goals).
// Blank lines (spaces and tabs only) are skipped, text after a number is ignored, a CR before a
// line feed is dropped, a byte order mark at the start is skipped, and lines after the last
// match are not read. Refused: a file larger than kKichThuocToiDa, a UTF-16 file, a file whose
// lines end in CR only; a line read that holds a control byte, or a C1 or bidirectional
// control in UTF-8; a count line holding a '#'; a number with a decimal part; a count below 0
// or above its capacity.
#ifndef GIAIDAU_RECORDS_KIEMTRAGIAIDAU_H_
#define GIAIDAU_RECORDS_KIEMTRAGIAIDAU_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "records/KeHoachNap.h"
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

  // Reads a signed 32-bit decimal at the start of `chu`, after spaces and tabs; `conLai` gets
  // what follows its digits. Returns the problem, if any: no digit (kKhongPhaiSo), a value
  // beyond 32 bits (kNgoaiKhoang), or digits followed at once by '.' or ',' and a digit
  // (kThapPhan); `so` is then unchanged.
  static std::optional<LoiDoc::LoiSo> DocSo(std::string_view chu, std::int32_t* so,
                                            std::string_view* conLai);

 private:
  // The most '#' a record line needs the places of: a player line's six.
  static constexpr int kPhanCachToiDa = 6;

  // A line read: its number (from 1), its text without the line end, the bytes of the first
  // control character in it (empty when it holds none), whether its bytes are all ASCII, and
  // its '#': the places in the text of the first kPhanCachToiDa, and how many it holds in all.
  struct Dong {
    std::uint32_t so = 0;
    std::string_view chu;
    std::string_view dieuKhien;
    bool ascii = true;
    std::uint32_t phanCach[kPhanCachToiDa];
    int soPhanCach = 0;
  };

  KiemTraGiaiDau(std::string_view noiDung, KeHoachNap* keHoach);

  bool DocTatCa(const SucChua& sucChua);
  bool DocDoiBong(MongDoi mongDoi, std::int32_t soCauThuToiDa);
  bool DocCauThu(MongDoi mongDoi);
  bool DocTranDau(MongDoi mongDoi);
  // A count line: a number from 0 to `toiDa`, the rest of the line ignored.
  bool DocSoLuong(MongDoi::Loai loai, std::int32_t toiDa, std::int32_t* so);
  // A record line whose first `soTruong` '#' (at most kPhanCachToiDa) end its text fields,
  // split into `batDau` and `phanCach`. `soYeuCau` is how many the line needs in all, for the
  // message.
  inline bool DocBanGhi(MongDoi mongDoi, int soTruong, int soYeuCau, std::uint32_t* batDau,
                        std::uint32_t* phanCach);
  // The next line that is not blank into `dong_`; false, with the problem, at the end of the
  // text or on a control character.
  inline bool DocDong(MongDoi mongDoi);
  // The line reader: the next line that is not blank; false at the end of the text.
  inline bool DongTiep(Dong* dong);

  bool Loi(LoiDoc loi);
  // The text of the line read last after the '#' at `phanCach`.
  std::string_view SauPhanCach(std::uint32_t phanCach) const;
  std::uint32_t Moc(const char* p) const { return static_cast<std::uint32_t>(p - noiDung_.data()); }

  std::string_view noiDung_;
  const char* viTri_;         // where the next line starts
  std::uint32_t soDong_ = 0;  // lines passed so far
  Dong dong_;                 // the line read last
  DaDoc daDoc_;
  KeHoachNap* keHoach_;
  std::optional<LoiDoc> loi_;
};

#endif  // GIAIDAU_RECORDS_KIEMTRAGIAIDAU_H_
