// A full-capacity tournament file for the benchmarks: every team slot, every squad slot and every
// match slot in use, with field lengths like real data. The same text comes out on every machine
// and every run, so figures measured on it can be compared.
#ifndef GIAIDAU_BENCH_TAOGIAIDAU_H_
#define GIAIDAU_BENCH_TAOGIAIDAU_H_

#include <string>
#include <string_view>

namespace bench {

// A team of the file that is none of the three clubs, and a player who appears exactly once:
// the session's two searches both find something.
inline constexpr std::string_view kTenDoiTimKiem = "Song Lam Nghe An";
inline constexpr std::string_view kTenCauThuTimKiem = "Nguyen Cong Phuong";

// The whole text of GiaiDau.txt, LF line ends, about 1.2 MB.
std::string TaoNoiDungGiaiDau();

// A season as long as the report modes take: kSoDoiMuaDai teams of kSoCauThuMuaDai players (a
// league's squad) and kSoTranMuaDai matches, about 2.3 MB; the same text on every run.
inline constexpr int kSoDoiMuaDai = 1000;
inline constexpr int kSoCauThuMuaDai = 25;
inline constexpr int kSoTranMuaDai = 10000;
std::string TaoMuaGiaiDai();

}  // namespace bench

#endif  // GIAIDAU_BENCH_TAOGIAIDAU_H_
