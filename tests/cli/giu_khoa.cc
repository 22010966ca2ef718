// Holds the lock a report's write takes in the working folder, as another copy of the program
// writing output.TXT would, until its standard input ends; says "held" once it has it. The lock
// tests play that other copy with it where they cannot take the lock themselves.
#include <chrono>
#include <iostream>
#include <memory>
#include <string>

#include "platform/HeThongTep.h"

int main() {
  std::unique_ptr<KhoaThuMuc> khoa;
  if (HeThongTep::CuaMay().KhoaThuMucCua("output.TXT", std::chrono::milliseconds(0), &khoa) !=
      KetQuaKhoa::kDaKhoa) {
    std::cerr << "giu_khoa: the lock could not be taken\n";
    return 1;
  }
  std::cout << "held" << std::endl;
  std::string dong;
  while (std::getline(std::cin, dong)) {
  }
  return 0;
}
