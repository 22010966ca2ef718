#include <iostream>
#include <memory>

#include "app/Menu.h"
#include "tournament/QuanLyGiai.h"

int main() {
  // Our own stream buffers: rows are written in large blocks, and std::cin stays tied to
  // std::cout, so every prompt is flushed before the program waits.
  std::ios::sync_with_stdio(false);
  // Several MB of records: on the heap, for the whole run.
  auto giai = std::make_unique<QuanLyGiai>();
  menu(*giai);
  return 0;
}
