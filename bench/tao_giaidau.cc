// Writes the benchmark's GiaiDau.txt, then prints the team name and the player name that the
// session searches for, one a line. "giaidau_gen FILE --season" writes the long season instead.
#include <cstdio>
#include <iostream>
#include <string>

#include "TaoGiaiDau.h"

int main(int argc, char** argv) {
  const bool muaDai = argc > 2 && std::string(argv[2]) == "--season";
  const char* duongDan = argc > 1 ? argv[1] : "GiaiDau.txt";
  const std::string noiDung = muaDai ? bench::TaoMuaGiaiDai() : bench::TaoNoiDungGiaiDau();
  std::FILE* tep = std::fopen(duongDan, "wb");
  if (tep == nullptr) {
    std::cerr << "cannot write " << duongDan << '\n';
    return 1;
  }
  const bool tot = std::fwrite(noiDung.data(), 1, noiDung.size(), tep) == noiDung.size();
  if (std::fclose(tep) != 0 || !tot) {
    std::cerr << "cannot write " << duongDan << '\n';
    return 1;
  }
  std::cout << bench::kTenDoiTimKiem << '\n' << bench::kTenCauThuTimKiem << '\n';
  return 0;
}
