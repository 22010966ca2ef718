// The first step of a load: reads the whole text of GiaiDau.txt, changes nothing, and returns
// either its first problem or the plan of where every record and field lies (KeHoachNap).
//
// The text holds a team count line; for each team a team line (name#locality#coach), a squad
// count line and that many player lines (six fields each ended by '#', then the weight); then a
// match count line and that many match lines (four fields ended by '#', then goals#goals).
// Blank lines (spaces and tabs only) are skipped, text after a number is ignored, a CR before a
// line feed is dropped, a byte order mark at the start is skipped, and lines after the last
// match are not read. Refused: a line read that holds a control byte, a number with a decimal
// part, a count below 0 or above its capacity.
#ifndef GIAIDAU_RECORDS_KIEMTRAGIAIDAU_H_
#define GIAIDAU_RECORDS_KIEMTRAGIAIDAU_H_

#include <cstdint>
#include <optional>
#include <string_view>

#include "records/KeHoachNap.h"
#include "records/LoiDoc.h"

class KiemTraGiaiDau {
 public:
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
  KiemTraGiaiDau(std::string_view noiDung, KeHoachNap* keHoach);

  bool DocTatCa(const SucChua& sucChua);
  // A team, its squad count and its players; `dongSoCauThu` gets the squad count's line.
  bool DocDoiBong(const DangDoc& dangDoc, std::int32_t soCauThuToiDa, std::int64_t* dongSoCauThu);
  bool DocCauThu(const DangDoc& dangDoc);
  bool DocTranDau(const DangDoc& dangDoc);

  // Reads a count line: a number from 0 to `toiDa`, the rest of the line ignored.
  bool DocSoLuong(const DangDoc& dangDoc, std::int32_t toiDa, std::int32_t* so);

  // Those declared inline below run once per line read. Inline (defined in the .cc, the only
  // place they are called), a player line is read by one stretch of code, not a chain of calls.
  //
  // Reads a record line whose first `can` '#' end its text fields: its start and the places of
  // those '#' go to `dau` and `thang`, and `soThang` gets how many '#' it holds in all.
  // `canTong` is how many the line needs in all, for the message.
  inline bool DocBanGhi(const DangDoc& dangDoc, int can, int canTong, std::uint32_t* dau,
                        std::uint32_t* thang, int* soThang);

  // Reads the next line that is not blank, as DocBanGhi does, without checking how many '#'
  // it holds. False, with the problem, at the end of the text or on a control byte.
  bool DocDong(const DangDoc& dangDoc, int can, std::uint32_t* thang, int* soThang);
  // The line from `p` on: the places of its first `can` '#' go to `thang`, and `soThang` gets
  // how many it holds. Returns its line feed, `het` for a last line without one, or the first
  // control byte in it.
  inline const char* QuetDong(const char* p, const char* het, int can, std::uint32_t* thang,
                              int* soThang) const;
  // Moves to the next line that is not blank; false at the end of the text.
  inline bool DongTiep();

  bool Loi(LoiDoc loi);
  // The text from the start of the line read last on, and from `tu` to that line's end.
  std::string_view TuDauDong() const;
  std::string_view DoanDong(const char* tu) const {
    return std::string_view(tu, static_cast<std::size_t>(cuoiDong_ - tu));
  }
  std::uint32_t Moc(const char* p) const { return static_cast<std::uint32_t>(p - noiDung_.data()); }

  std::string_view noiDung_;
  const char* const het_;
  const char* viTri_;  // where reading goes on
  // The line read last: its start, and its end before a CR and the line feed.
  const char* dauDong_ = nullptr;
  const char* cuoiDong_ = nullptr;
  std::int64_t soDong_ = 0;  // lines passed so far; the one read last is line soDong_
  KeHoachNap* keHoach_;
  std::optional<LoiDoc> loi_;
};

#endif  // GIAIDAU_RECORDS_KIEMTRAGIAIDAU_H_
