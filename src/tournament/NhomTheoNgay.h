// The matches of a tournament grouped by the day they were played, the latest day first, as a
// page or a chat text lists results. A day is a date NgayThang reads that the calendar has, so
// that one day written two ways is one group; matches whose date is not such a day are grouped
// by their date text as written (blanks around it aside) and come after every day, the group
// whose first match stands last in the file first.
#ifndef GIAIDAU_TOURNAMENT_NHOMTHEONGAY_H_
#define GIAIDAU_TOURNAMENT_NHOMTHEONGAY_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/TepGiaiDau.h"
#include "tournament/NgayThang.h"

class NhomTheoNgay {
 public:
  struct Nhom {
    std::optional<NgayThang> ngay;  // none: a date that is not a day
    std::string_view chu;           // the date as its first match writes it, trimmed
    std::vector<std::size_t> tran;  // the places of its matches among all, in file order

    // The day as a page or a text shows it: DangViet, or the text as written.
    std::string Ten() const { return ngay ? ngay->DangViet() : std::string(chu); }
  };

  // The groups of the matches whose date texts are `ngayThiDau`, in file order. The texts are
  // viewed: they must outlive the groups.
  explicit NhomTheoNgay(const std::vector<std::string_view>& ngayThiDau);
  // The same for the matches of the checked file `tep`, which must outlive the groups.
  static NhomTheoNgay TuTep(const TepGiaiDau& tep);

  // The latest first; none without matches.
  const std::vector<Nhom>& CacNhom() const { return nhom_; }
  // The latest day, when a match's date is one.
  std::optional<NgayThang> NgayMoiNhat() const {
    return nhom_.empty() ? std::nullopt : nhom_[0].ngay;
  }

 private:
  std::vector<Nhom> nhom_;
};

#endif  // GIAIDAU_TOURNAMENT_NHOMTHEONGAY_H_
