// The share of players heavier than 70 kg, computed and written exactly as the report shows it.
#ifndef GIAIDAU_TOURNAMENT_TILE_H_
#define GIAIDAU_TOURNAMENT_TILE_H_

#include <ostream>
#include <string>

namespace tile {

// The share in percent as the report writes it: single precision, the division first, then
// times 100; at most six significant digits ("31.8182", "32.5", "100"). `tong` must be > 0.
std::string DinhDangTiLe(int tren70kg, int tong);

// The title, then the result line; with no player at all, a line saying so instead.
void GhiThongKe(int tren70kg, int tong, std::ostream& ra);

}  // namespace tile

#endif  // GIAIDAU_TOURNAMENT_TILE_H_
