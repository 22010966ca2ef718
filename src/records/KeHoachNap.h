// The plan of a checked GiaiDau.txt: where each record line and each of its fields lies in the
// text, and the numbers already read from it. KiemTraGiaiDau makes a plan only for a text that
// has no problem, so the record readers that apply it only assign.
//
// Places are 32-bit offsets into the text, which keeps a full tournament's plan under 1 MB; the
// size limit below is what makes them enough.
#ifndef GIAIDAU_RECORDS_KEHOACHNAP_H_
#define GIAIDAU_RECORDS_KEHOACHNAP_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The largest GiaiDau.txt a load takes, far above a full tournament's 2 MB or so; larger files
// are refused before they are read.
inline constexpr std::size_t kCoTepToiDa = std::size_t{64} << 20;
static_assert(kCoTepToiDa <= UINT32_MAX, "offsets into the text are 32-bit");

// A record line whose first N fields each end at a '#': where it starts and where each of those
// '#' stands.
template <std::size_t N>
struct ViTriTruong {
  std::uint32_t dau;
  std::uint32_t thang[N];

  // Field i (from 0, below N) of this line in `noiDung`, without its '#'.
  std::string_view Truong(std::string_view noiDung, std::size_t i) const {
    const std::uint32_t tu = i == 0 ? dau : thang[i - 1] + 1;
    return std::string_view(noiDung.data() + tu, thang[i] - tu);
  }
};

// A team line (name, locality, coach) and its squad count; the coach runs from after the second
// '#' to the line end, which excludes a CR before the line feed.
struct DongDoiBong {
  ViTriTruong<2> truong;
  std::uint32_t dong;  // the line, from 1
  std::uint32_t cuoi;
  std::int32_t soCauThu;

  std::string_view HuanLuyenVien(std::string_view noiDung) const {
    const std::uint32_t tu = truong.thang[1] + 1;
    return std::string_view(noiDung.data() + tu, cuoi - tu);
  }
};

// A player line: six text fields and the weight.
struct DongCauThu {
  ViTriTruong<6> truong;
  std::uint32_t dong;
  std::int32_t canNang;
};

// A match line: four text fields and the two goal counts.
struct DongTranDau {
  ViTriTruong<4> truong;
  std::uint32_t dong;
  std::int32_t tiSoDoi1;
  std::int32_t tiSoDoi2;
};

// Stores a field in a record's text. Emptying and appending keeps the text's room, so a reload
// allocates little, and costs less than assign().
inline void GanTruong(std::string* dich, std::string_view giaTri) {
  dich->clear();
  dich->append(giaTri.data(), giaTri.size());
}

struct KeHoachNap {
  std::vector<DongDoiBong> doiBong;
  std::vector<DongCauThu> cauThu;  // every team's players, team after team, in file order
  std::vector<DongTranDau> tranDau;
  std::uint32_t dongSoTranDau = 0;  // the line of the match count
  // Where the text left unread begins: the first byte after the line of the last record read,
  // the text's size when nothing follows it.
  std::uint32_t viTriDocXong = 0;
};

// The capacities a plan must keep within.
struct SucChua {
  std::int32_t soDoiBong;
  std::int32_t soCauThu;  // per team
  std::int32_t soTranDau;
};

#endif  // GIAIDAU_RECORDS_KEHOACHNAP_H_
