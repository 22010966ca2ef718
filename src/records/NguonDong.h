// The line source that the file readers take in place of a file stream: it walks the text of
// GiaiDau.txt line by line, counts lines, splits records at '#', reads numbers, and holds the
// first problem it met with its line number.
//
// A load runs the readers twice over the same text: first with a source that only checks, then,
// if nothing was wrong, with one that lets them store. The readers ask DangGhi() before they
// touch a record, so a refused file leaves the tournament exactly as it was.
#ifndef GIAIDAU_RECORDS_NGUONDONG_H_
#define GIAIDAU_RECORDS_NGUONDONG_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct LoiDoc {
  int dong;          // 1-based line number
  std::string lyDo;  // short reason, in the program's language
};

class NguonDong {
 public:
  enum class CheDo { kKiemTra, kGhi };

  NguonDong(std::string_view noiDung, CheDo cheDo);

  // False once a problem has been met; every later read then fails at once.
  bool Tot() const { return !loi_.has_value(); }

  // True when readers may store what they read.
  bool DangGhi() const { return cheDo_ == CheDo::kGhi; }

  const std::optional<LoiDoc>& Loi() const { return loi_; }

  // Reads a count line into `so`: a number from 0 to `toiDa`, after which the rest of the line
  // is ignored. `ten` names the count in messages ("so doi bong"). False on any problem.
  bool DocSoLuong(std::string_view ten, std::int32_t toiDa, std::int32_t* so);

  // Reads the next record line and splits off its first `soTruong` fields, each ended by '#',
  // into `truong`; `conLai` gets the rest of the line. `loai` names the record kind in
  // messages ("cau thu"). False at the end of the text or with fewer '#' than fields.
  bool DocBanGhi(std::string_view loai, std::size_t soTruong, std::string_view* truong,
                 std::string_view* conLai);

  // Records `lyDo` as the problem of the line read last, unless one is already held.
  // Always returns false, so callers can write `return nguon.BaoLoi("...")`.
  bool BaoLoi(std::string lyDo);

  // Stores a field's bytes in a record's text, reusing the text's buffer.
  static void GanTruong(std::string* dich, std::string_view giaTri) {
    dich->clear();
    dich->append(giaTri.data(), giaTri.size());
  }

  // Reads a signed 32-bit decimal at the start of `chu`, after blanks; `conLai` gets what
  // follows its digits. False with no digit or a value out of range.
  static bool DocSo(std::string_view chu, std::int32_t* so, std::string_view* conLai);

 private:
  // The next line that is not blank, without its line end; false at the end of the text.
  bool DongTiep(std::string_view* dong);

  std::string_view noiDung_;
  CheDo cheDo_;
  std::size_t viTri_ = 0;  // start of the next unread line
  int soDong_ = 0;         // lines consumed so far; the last one read is line soDong_
  std::optional<LoiDoc> loi_;
};

#endif  // GIAIDAU_RECORDS_NGUONDONG_H_
