// The plan of a checked GiaiDau.txt: where each record line and each of its fields lies in the
// text, and the numbers already read from it, each with the text it was read from. KiemTraGiaiDau
// makes a plan only for a text that has no problem, so the record readers that apply it only
// assign.
//
// Places are 32-bit offsets into the text, which keeps a full tournament's plan under 1 MB; the
// check step's size limit is what makes them enough.
#ifndef GIAIDAU_RECORDS_KEHOACHNAP_H_
#define GIAIDAU_RECORDS_KEHOACHNAP_H_

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// A record line whose first N fields each end at a '#': where it starts and where each of those
// '#' stands.
template <std::size_t N>
struct ViTriTruong {
  std::uint32_t batDau;
  std::uint32_t phanCach[N];

  // Field i (from 0, below N) of this line in `noiDung`, without its '#'.
  std::string_view Truong(std::string_view noiDung, std::size_t i) const {
    const std::uint32_t tu = i == 0 ? batDau : phanCach[i - 1] + 1;
    return std::string_view(noiDung.data() + tu, phanCach[i] - tu);
  }
};

// A number of a record line: its value, and the text of the field it was read from (blanks and
// whatever follows the digits included), as the places of its first byte and the byte after.
struct SoDaDoc {
  std::int32_t giaTri;
  std::uint32_t tu;
  std::uint32_t den;

  std::string_view Chu(std::string_view noiDung) const {
    return std::string_view(noiDung.data() + tu, den - tu);
  }
};

// A team line (name, locality, coach) and its squad count; the coach runs from after the second
// '#' to the line end, which excludes a CR before the line feed.
struct DongDoiBong {
  ViTriTruong<2> truong;
  std::uint32_t cuoi;
  std::int32_t soCauThu;
  std::uint32_t dong;          // the team line's number, from 1
  std::uint32_t dongSoCauThu;  // the line of its squad count

  std::string_view HuanLuyenVien(std::string_view noiDung) const {
    const std::uint32_t tu = truong.phanCach[1] + 1;
    return std::string_view(noiDung.data() + tu, cuoi - tu);
  }
};

// A player line: six text fields and the weight, which runs to the line end.
struct DongCauThu {
  ViTriTruong<6> truong;
  SoDaDoc canNang;
  std::uint32_t dong;  // from 1
};

// A match line: four text fields and the two goal counts, the first up to the next '#', the
// second to the line end.
struct DongTranDau {
  ViTriTruong<4> truong;
  SoDaDoc tiSoDoi1;
  SoDaDoc tiSoDoi2;
  std::uint32_t dong;  // from 1
};

struct KeHoachNap {
  std::vector<DongDoiBong> doiBong;
  std::vector<DongCauThu> cauThu;  // every team's players, team after team, in file order
  std::vector<DongTranDau> tranDau;
  std::uint32_t dongSoDoiBong = 0;  // the line of the team count
  std::uint32_t dongSoTranDau = 0;  // the line of the match count
  // Where the text that was not read begins: the offset of the first byte after the last line
  // read (the last match's, or the match count's when there is none), or the text's size when
  // nothing follows that line.
  std::uint32_t viTriDocXong = 0;
};

// The capacities a plan must keep within.
struct SucChua {
  std::int32_t soDoiBong;
  std::int32_t soCauThu;  // per team
  std::int32_t soTranDau;
};

#endif  // GIAIDAU_RECORDS_KEHOACHNAP_H_
