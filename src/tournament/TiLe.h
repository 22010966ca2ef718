// The share of players heavier than 70 kg, computed and written exactly as the report shows it.
#ifndef GIAIDAU_TOURNAMENT_TILE_H_
#define GIAIDAU_TOURNAMENT_TILE_H_

#include <cstdint>
#include <ostream>
#include <string>

#include "records/CauThu.h"

namespace tile {

// The one count of the share, for choice 3 and the page: each player's weight given once.
struct DemCanNang {
  int tren70kg = 0;  // weighing more than 70 kg (CauThu::NangHon70kg)
  int tong = 0;

  void Them(std::int32_t canNang) {
    if (CauThu::NangHon70kg(canNang)) ++tren70kg;
    ++tong;
  }
  // The share as DinhDangTiLe writes it; `tong` must be > 0.
  std::string TiLe() const;
  // The title and the result line of choice 3 (GhiThongKe).
  void Ghi(std::ostream& ra) const;
};

// The share in percent as the report writes it: single precision, the division first, then
// times 100; at most six significant digits ("31.8182", "32.5", "100"). `tong` must be > 0.
std::string DinhDangTiLe(int tren70kg, int tong);

// The title, then the result line; with no player at all, a line saying so instead.
void GhiThongKe(int tren70kg, int tong, std::ostream& ra);

}  // namespace tile

#endif  // GIAIDAU_TOURNAMENT_TILE_H_
