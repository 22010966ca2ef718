// A date as the file writes it, day/month/year ("05/09/26", "5/9/2026"): read, checked against
// the calendar, and compared by its value, so that one day written two ways is one day.
#ifndef GIAIDAU_TOURNAMENT_NGAYTHANG_H_
#define GIAIDAU_TOURNAMENT_NGAYTHANG_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct NgayThang {
  int ngay = 0;
  int thang = 0;
  int nam = 0;  // as written: 26 or 2026
  std::uint8_t soChuNgay = 0;
  std::uint8_t soChuThang = 0;
  std::uint8_t soChuNam = 0;

  // Reads `chu`, spaces and tabs at its ends allowed: one or two digits, '/', one or two digits,
  // '/', two or four digits. Nothing for anything else.
  static std::optional<NgayThang> Doc(std::string_view chu);

  // The year in full: a two-digit year is of this century, as the file's dd/mm/yy dates are.
  int NamDayDu() const { return soChuNam == 2 ? 2000 + nam : nam; }
  // Whether the calendar has this day, as Ngay::CoThat says of the year in full: year 0 has none.
  bool CoThat() const;
  // A number for the day itself, equal for two ways of writing one day, and larger for a later
  // day.
  std::int32_t GiaTri() const { return (NamDayDu() * 100 + thang) * 100 + ngay; }
  // The day as "2026-10-05", which sorts as the days do: for a file's name.
  std::string DangIso() const;
  // The day as "05/10/2026", the year in full: as a page or a chat text shows it.
  std::string DangViet() const;
  // Whether a day or month below 10 is written with its 0 ("05/9"), without it ("5/9"), or
  // neither shows it (every part from 10 up).
  enum class Dem { kKhongRo, kKhong, kCo };
  Dem CoDem() const;
  // How it is written, as "dd/mm/yy" or "d/m/yyyy" (with its 0, or neither shows: "dd/mm").
  std::string Kieu() const;
  // Whether it is written as `khac` is: the same digits of the year, and the 0 of a small day
  // or month the same where both show it.
  bool CungKieu(const NgayThang& khac) const;
};

#endif  // GIAIDAU_TOURNAMENT_NGAYTHANG_H_
