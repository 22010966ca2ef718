#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <new>

#include "app/Menu.h"
#include "tournament/QuanLyGiai.h"

int main() {
  std::unique_ptr<QuanLyGiai> giai;
  try {
    // Our own stream buffers: rows are written in large blocks, and std::cin stays tied to
    // std::cout, so every prompt is flushed before the program waits.
    std::ios::sync_with_stdio(false);
    // Several MB of records: on the heap, for the whole run.
    giai.reset(new QuanLyGiai);
  } catch (const std::bad_alloc&) {
    // Without the records there is no menu to show. The standard streams may be left half
    // switched to their own buffers, so the message goes through C's stdio, and the program
    // ends at once rather than through their destructors.
    std::fputs("Khong du bo nho de thuc hien chuc nang nay\n", stdout);
    std::fflush(stdout);
    std::_Exit(EXIT_FAILURE);
  }
  menu(*giai);
  return 0;
}
