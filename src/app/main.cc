#include <iostream>
#include <memory>

#include "app/Menu.h"
#include "tournament/QuanLyGiai.h"

int main() {
  // Our own stream buffers: rows are written in large blocks, and std::cin stays tied to
  // std::cout, so every prompt is flushed before the program waits.
  std::ios::sync_with_stdio(false);
  // Several MB of records: on the heap, for the whole run. Default-initialised (no "()"), so
  // the records are built by their constructors without zeroing the whole block first.
  std::unique_ptr<QuanLyGiai> giai(new QuanLyGiai);
  menu(*giai);
  return 0;
}
