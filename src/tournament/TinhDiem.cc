#include "tournament/TinhDiem.h"

#include <string>

#include "records/Bang.h"

namespace diem {
namespace {

// The six ordered pairs of clubs that can meet, as (team 1, team 2) indexes into kCauLacBo.
struct Cap {
  int doi1;
  int doi2;
};
constexpr Cap kCacCap[] = {{0, 1}, {0, 2}, {1, 2}, {1, 0}, {2, 1}, {2, 0}};

constexpr std::string_view kSoHang[3] = {"  1", "  2", "  3"};

enum class CotDiem { kStt, kTenDoiBong, kDiem };

// The points table, left to right.
constexpr bang::Cot<CotDiem> kBangDiem[] = {
    {CotDiem::kStt, " STT", 5},
    {CotDiem::kTenDoiBong, "     TEN DOI BONG", 25},
    {CotDiem::kDiem, "  Diem", 10},
};

}  // namespace

void CongDiem(std::string_view doi1, std::string_view doi2, std::int32_t ban1, std::int32_t ban2,
              BangDiem* diem) {
  for (const Cap& cap : kCacCap) {
    if (doi1 != kCauLacBo[cap.doi1] || doi2 != kCauLacBo[cap.doi2]) continue;
    if (ban1 > ban2) {
      (*diem)[cap.doi1] += 3;
    } else if (ban1 == ban2) {
      (*diem)[cap.doi1] += 1;
      (*diem)[cap.doi2] += 1;
    } else {
      (*diem)[cap.doi2] += 3;
    }
    return;
  }
}

void GhiBangDiem(const BangDiem& diem, std::ostream& ra) {
  static const bang::BoCuc boCuc(kBangDiem);
  KhoiBang khoi;
  bang::ThemDauBang(khoi, "\n======= THONG TIN DIEM CAC DOI BONG =======\n", boCuc);
  for (std::size_t i = 0; i < kCauLacBo.size(); ++i) {
    bang::ThemHang<kBangDiem>(khoi, [&](auto cot) {
      constexpr CotDiem ten = decltype(cot)::value;
      if constexpr (ten == CotDiem::kStt) {
        return kSoHang[i];
      } else if constexpr (ten == CotDiem::kTenDoiBong) {
        return kCauLacBo[i];
      } else {
        static_assert(ten == CotDiem::kDiem);
        return diem[i];
      }
    });
    khoi.Them(boCuc.Vach());
  }
  khoi.GhiRa(ra);
}

}  // namespace diem
