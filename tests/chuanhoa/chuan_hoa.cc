// Answers the name comparison's questions for chuan_hoa_test.py, which checks the answers against
// Python's own normaliser. Each line of the input file is a question, texts written as the hex
// of their UTF-8 bytes, so that any code point (a line break, a ^Z) travels whole:
//   d HEX       -> the hex of DangPhanTach(text)
//   b HEX       -> the hex of BoDau(text)
//   c HEX HEX   -> 1 when CungTen(a, b), else 0
//   l CP        -> the code point CP (hex): its lowercase in hex, then 1 for a space, else 0
//   i CP        -> 1 when the code point CP (hex) is default-ignorable, else 0
// Usage: chuan_hoa QUESTIONS ANSWERS
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "text/ChuanHoaDuLieu.h"
#include "text/SoSanhTen.h"

namespace {

std::string TuHex(const std::string& hex) {
  std::string chu;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    chu.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return chu;
}

std::string RaHex(const std::string& chu) {
  std::string hex;
  char so[3];
  for (unsigned char c : chu) {
    std::snprintf(so, sizeof so, "%02x", c);
    hex += so;
  }
  return hex;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: chuan_hoa QUESTIONS ANSWERS\n";
    return 2;
  }
  std::ifstream vao(argv[1], std::ios::binary);
  std::ofstream ra(argv[2], std::ios::binary);
  std::string dong;
  while (std::getline(vao, dong)) {
    std::istringstream phan(dong);
    std::string hoi, a, b;
    phan >> hoi >> a >> b;
    if (hoi == "d") {
      ra << RaHex(sosanh::DangPhanTach(TuHex(a))) << '\n';
    } else if (hoi == "b") {
      ra << RaHex(sosanh::BoDau(TuHex(a))) << '\n';
    } else if (hoi == "c") {
      ra << (sosanh::CungTen(TuHex(a), TuHex(b)) ? '1' : '0') << '\n';
    } else if (hoi == "l") {
      const auto kyTu = static_cast<char32_t>(std::stoul(a, nullptr, 16));
      ra << std::hex << static_cast<unsigned long>(sosanh::ChuThuongCua(kyTu)) << std::dec << ' '
         << sosanh::LaDauCachUnicode(kyTu) << '\n';
    } else if (hoi == "i") {
      ra << sosanh::LaKyTuAn(static_cast<char32_t>(std::stoul(a, nullptr, 16))) << '\n';
    } else {
      std::cerr << "chuan_hoa: not a question: " << dong << '\n';
      return 2;
    }
  }
  return ra.good() ? 0 : 1;
}
