// The line source that the file readers take in place of a file stream: it walks the text of
// GiaiDau.txt line by line, counts lines, splits records at '#', reads numbers, and holds the
// first problem it met with its line number.
//
// A load runs the readers twice over the same text: first the source only checks, then, if
// nothing was wrong, GhiLai() starts it again and lets them store. The readers ask DangGhi()
// before they touch a record, so a refused file leaves the tournament exactly as it was. The
// second pass replays the lines and fields that the check found instead of splitting them again.
// A tournament with nothing in use has nothing a refused file could spoil: there the source
// lets the readers store from the start, and one pass does.
#ifndef GIAIDAU_RECORDS_NGUONDONG_H_
#define GIAIDAU_RECORDS_NGUONDONG_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct LoiDoc {
  std::int64_t dong;  // 1-based line number
  std::string lyDo;   // short reason, in the program's language
};

class NguonDong {
 public:
  // Starts reading `noiDung`, which must outlive the source and be shorter than 4 GiB: only
  // checking, or with `ghiNgay` storing at once.
  explicit NguonDong(std::string_view noiDung, bool ghiNgay = false);

  // After a check that met no problem: back to the start, now letting the readers store.
  void GhiLai();

  // False once a problem has been met; every later read then fails at once.
  bool Tot() const { return !loi_.has_value(); }

  // True when readers may store what they read.
  bool DangGhi() const { return dangGhi_; }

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

  std::uint32_t Moc(const char* o) const { return static_cast<std::uint32_t>(o - noiDung_.data()); }
  std::string_view DoanMoc(std::uint32_t dau, std::uint32_t cuoi) const;

  std::string_view noiDung_;
  bool dangGhi_;
  bool phatLai_ = false;     // replaying what the check found
  std::size_t viTri_ = 0;    // start of the next unread line
  std::int64_t soDong_ = 0;  // lines consumed so far; the last one read is line soDong_
  std::optional<LoiDoc> loi_;
  // What the check found, in reading order: for each line read, its start, the '#' that ends
  // each field split off, and its end, as offsets into noiDung_.
  std::vector<std::uint32_t> moc_;
  std::size_t mocTiep_ = 0;  // the next mark to replay
};

#endif  // GIAIDAU_RECORDS_NGUONDONG_H_
