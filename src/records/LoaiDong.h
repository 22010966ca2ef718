// The kinds of line the check step reads, each with the '#' its lines hold and the count that
// declares them: one table, read by the readers and by the messages of a refusal.
#ifndef GIAIDAU_RECORDS_LOAIDONG_H_
#define GIAIDAU_RECORDS_LOAIDONG_H_

#include <cstdint>

#include "records/BoDocDong.h"

enum class Loai { kSoDoiBong, kDoiBong, kSoCauThu, kCauThu, kSoTranDau, kTranDau };

struct LoaiDong {
  Loai loai;
  // The '#' a line of the kind holds in all: none in a count line.
  int soPhanCach;
  // Those of them that end its text fields, whose places the plan keeps: all but a match line's
  // last, which stands between its two goal counts.
  int soPhanCachTruong;
  // The count that declares lines of the kind, as a message names it.
  const char* tenSo;
};

inline constexpr LoaiDong kLoaiDong[] = {
    {Loai::kSoDoiBong, 0, 0, "so doi bong"},  //
    {Loai::kDoiBong, 2, 2, "so doi bong"},    // name#locality#coach
    {Loai::kSoCauThu, 0, 0, "so cau thu"},    //
    {Loai::kCauThu, 6, 6, "so cau thu"},      // six text fields, then the weight
    {Loai::kSoTranDau, 0, 0, "so tran dau"},  //
    {Loai::kTranDau, 5, 4, "so tran dau"},    // four text fields, then goals#goals
};

// The row of each kind stands at the kind's value.
constexpr bool TheoThuTuLoai() {
  for (int i = 0; i < static_cast<int>(sizeof kLoaiDong / sizeof kLoaiDong[0]); ++i) {
    if (static_cast<int>(kLoaiDong[i].loai) != i) return false;
  }
  return true;
}
static_assert(TheoThuTuLoai(), "kLoaiDong in the order of Loai");

constexpr const LoaiDong& CuaLoai(Loai loai) { return kLoaiDong[static_cast<int>(loai)]; }

constexpr bool LaSoLuong(Loai loai) { return CuaLoai(loai).soPhanCach == 0; }

inline constexpr int kPhanCachDoiBong = CuaLoai(Loai::kDoiBong).soPhanCach;
inline constexpr int kPhanCachCauThu = CuaLoai(Loai::kCauThu).soPhanCach;
inline constexpr int kPhanCachTranDau = CuaLoai(Loai::kTranDau).soPhanCach;

static_assert(kPhanCachCauThu == PhanCachCuaDong::kToiDa,
              "the line reader keeps the places of a player line's '#', the most of any line");

// The line a reader expects: its kind and, for a record, its place among those declared (from
// 1) and how many were declared. What a message says was being read.
struct DangDoc {
  Loai loai;
  std::int32_t thu = 0;
  std::int32_t tong = 0;
};

#endif  // GIAIDAU_RECORDS_LOAIDONG_H_
