/*
 * Scores matches among the three clubs one at a time into an array its caller owns, then lays that
 * array out as a ruled table. CongDiem only adds, so the array must start at zero. Its entries,
 * kCauLacBo and kSoHang share one index order.
 */
#include "tournament/TinhDiem.h"

#include <cstddef>
#include <iterator>
#include <string>

#include "table/Bang.h"
#include "table/HangBang.h"
#include "table/KhoiBang.h"
#include "tournament/CungDoi.h"

namespace diem {
namespace {

// The six ordered pairs of clubs that can meet, as (team 1, team 2) indexes into kCauLacBo.
struct Cap {
  int doi1;
  int doi2;
};
constexpr Cap kCacCap[] = {{0, 1}, {0, 2}, {1, 2}, {1, 0}, {2, 1}, {2, 0}};

constexpr std::string_view kSoHang[3] = {"  1", "  2", "  3"};

// The points table, left to right.
constexpr bang::Cot kBangDiem[] = {{" STT", 5}, {"     TEN DOI BONG", 25}, {"  Diem", 10}};

}  // namespace

void CongDiem(std::string_view doi1, std::string_view doi2, std::int32_t ban1, std::int32_t ban2,
              BangDiem* diem) {
  for (const Cap& cap : kCacCap) {
    // Both names must fit in this order; the reversed fixture is a separate pair in the list.
    if (!cungdoi::TheoDiem(doi1, kCauLacBo[cap.doi1]) ||
        !cungdoi::TheoDiem(doi2, kCauLacBo[cap.doi2])) {
      continue;
    }
    (*diem)[cap.doi1] += DiemTran(ban1, ban2);
    (*diem)[cap.doi2] += DiemTran(ban2, ban1);
    // One match scores once: 2-1 under {0, 1} adds 3 to entry 0 and 0 to entry 1.
    return;
  }
}

void ThemBangDiem(const BangDiem& diem, KhoiBang* khoi) {
  static const bang::BoCuc boCuc(kBangDiem, std::size(kBangDiem));
  khoi->ThemNguyenVan("\n======= THONG TIN DIEM CAC DOI BONG =======\n");
  boCuc.ThemDinhBang(*khoi);
  for (std::size_t i = 0; i < kCauLacBo.size(); ++i) {
    HangBang(*khoi, kBangDiem).ThemO(kSoHang[i]).ThemO(kCauLacBo[i]).ThemO(diem[i]).KetThuc();
    khoi->ThemNguyenVan(boCuc.Vach());
  }
}

void GhiBangDiem(const BangDiem& diem, std::ostream& ra) {
  KhoiBang khoi;
  ThemBangDiem(diem, &khoi);
  khoi.GhiRa(ra);
}

}  // namespace diem
