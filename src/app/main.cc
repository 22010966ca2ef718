#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string_view>

#include "app/Menu.h"
#include "platform/BangDieuKhien.h"
#include "tournament/QuanLyGiai.h"

namespace {

constexpr std::string_view kCachDung =
    "Cach dung: giaidau [--help | --version]\n"
    "Quan ly mot giai bong da qua menu tren man hinh. Chuc nang 1 doc file GiaiDau.txt trong\n"
    "thu muc dang lam viec; chuc nang 2 ghi danh sach doi bong va tran dau ra file output.TXT\n"
    "trong thu muc do, chuc nang 5 ghi them bang diem vao cuoi file.\n"
    "Menu: 0 thoat, 1 doc GiaiDau.txt, 2 xuat danh sach, 3 thong ke can nang tren 70 kg,\n"
    "4 tim doi bong, 5 tinh diem, 6 tim cau thu.\n"
    "  --help     in huong dan nay\n"
    "  --version  in phien ban\n"
    "Huong dan day du: README.md di kem chuong trinh.\n";

// The exit status of a run given arguments, which does nothing else. Only "--version" or "--help",
// alone, is understood.
int XuLyThamSo(int argc, char** argv) {
  const std::string_view thamSo = argc == 2 ? argv[1] : "";
  // A text that could not be written is a failure, as everywhere else in the program.
  if (thamSo == "--version") {
    std::cout << "giaidau " GIAIDAU_VERSION "\n" << std::flush;
    return std::cout ? 0 : 1;
  }
  if (thamSo == "--help") {
    std::cout << kCachDung << std::flush;
    return std::cout ? 0 : 1;
  }
  std::cerr << kCachDung;
  return 2;
}

// Without the records there is no menu to show: the run ends as every run does, with the
// farewell, after the message, and a status that says it failed. The standard streams may be
// left half switched to their own buffers, so the texts go through C's stdio, and the program
// ends at once rather than through their destructors.
[[noreturn]] void HetBoNhoKhiKhoiDong() {
  std::fwrite(kKhongDuBoNho.data(), 1, kKhongDuBoNho.size(), stdout);
  std::fwrite(kTamBiet.data(), 1, kTamBiet.size(), stdout);
  std::fflush(stdout);
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

int main(int argc, char** argv) {
  std::unique_ptr<QuanLyGiai> giai;
  std::optional<BangDieuKhien> bangDieuKhien;
  // Everything the run needs before the menu is made here, so this is the one place where
  // running out of memory at start is met.
  try {
    // Our own stream buffers: rows are written in large blocks, and std::cin stays tied to
    // std::cout, so every prompt is flushed before the program waits.
    std::ios::sync_with_stdio(false);
    bangDieuKhien.emplace(std::cin, std::cout);
    if (argc > 1) return XuLyThamSo(argc, argv);
    // Several MB of records: on the heap, for the whole run.
    giai = std::make_unique<QuanLyGiai>();
  } catch (const std::bad_alloc&) {
    HetBoNhoKhiKhoiDong();
  }
  menu(*giai);
  return 0;
}
