#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/CheDoBaoCao.h"
#include "app/DemLaiTep.h"
#include "app/LenhChay.h"
#include "app/Menu.h"
#include "app/NhapKetQua.h"
#include "platform/HeThongTep.h"
#include "platform/HomNay.h"
#include "platform/ThamSo.h"
#include "platform/ThietLapManHinh.h"
#include "text/HienThi.h"
#include "tournament/QuanLyGiai.h"

namespace {

// Names the argument `thamSo` that is not understood, and `lyDo` when there is one, with the
// usage, on standard error; 2.
int ThamSoSai(const std::string& thamSo, std::string_view lyDo) {
  std::cerr << "giaidau: khong hieu doi so \"" << hienthi::GiaTri(thamSo) << '"'
            << (lyDo.empty() ? "" : ": ") << lyDo << '\n'
            << kCachDung;
  return 2;
}

// --add-match on the console.
int ChayNhapKetQua(const std::string& duongDan) {
  int ketQua = 1;
  try {
    ketQua = NhapKetQua(HeThongTep::CuaMay(), duongDan, HomNay(), std::cin, std::cout, std::cerr);
  } catch (const std::bad_alloc&) {
    std::cout.clear();
    std::cout << kKhongDuBoNho;
  }
  std::cout << std::flush;
  return std::cout ? ketQua : 1;
}

// --recount on the console.
int ChayDemLai(const std::string& duongDan, bool chiXem) {
  int ketQua = 1;
  try {
    ketQua = DemLaiTep(HeThongTep::CuaMay(), duongDan, std::cin, std::cout, std::cerr, chiXem);
  } catch (const std::bad_alloc&) {
    std::cout.clear();
    std::cout << kKhongDuBoNho;
  }
  std::cout << std::flush;
  return std::cout ? ketQua : 1;
}

int ChayCheDo(const LenhChay& lenh);

// The exit status of a run given arguments (at least one), which does nothing else.
int XuLyThamSo(const std::vector<std::string>& thamSo) {
  const LenhChay lenh = LenhChay::Doc(thamSo);
  if (lenh.thamSoSai) return ThamSoSai(*lenh.thamSoSai, lenh.lyDoSai);
  const int ketQua = ChayCheDo(lenh);
  // A full disk or a closed pipe: the result went nowhere, and the status alone would not say why.
  if (!std::cout) std::cerr << "giaidau: khong ghi duoc ket qua ra dau ra chuan (stdout)\n";
  return ketQua;
}

// Runs the mode of `lenh`, which was understood; its exit status.
int ChayCheDo(const LenhChay& lenh) {
  switch (lenh.cheDo) {
    // A text that could not be written is a failure, as everywhere else in the program.
    case CheDo::kPhienBan:
      std::cout << "giaidau " GIAIDAU_VERSION "\n" << std::flush;
      return std::cout ? 0 : 1;
    case CheDo::kHuongDan:
      std::cout << kCachDung << std::flush;
      return std::cout ? 0 : 1;
    case CheDo::kKiemTra:
      return KiemTraTep(lenh.tep);
    case CheDo::kXepHang:
      return InXepHang(lenh);
    case CheDo::kHtml:
      return XuatTrangHtml(lenh);
    case CheDo::kTomTat:
      return InTomTat(lenh);
    case CheDo::kNgayMoiNhat:
      return InNgayMoiNhat(lenh.tep);
    case CheDo::kNhapKetQua:
      return ChayNhapKetQua(lenh.tep);
    case CheDo::kDemLai:
      return ChayDemLai(lenh.tep, lenh.chiXem);
  }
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

// Whether the run is the menu's, whose end is always the farewell on standard output.
bool laMenu = false;

// Out of memory where it cannot be met where it happened: the menu's way, or a mode's (the
// message on standard error, as the modes say it).
[[noreturn]] void HetBoNho() {
  if (laMenu) HetBoNhoKhiKhoiDong();
  std::fwrite(kKhongDuBoNho.data(), 1, kKhongDuBoNho.size(), stderr);
  std::_Exit(EXIT_FAILURE);
}

// Where the address space is so tight that the room the C++ library keeps for exceptions could
// not be set aside, running out of memory cannot even be thrown: the library ends the program
// through std::terminate with no exception. That, or a std::bad_alloc that could go nowhere,
// is said as running out of memory, as everywhere else; anything else ends as it would have.
[[noreturn]] void KhiPhaiDung() {
  bool hetBoNho = true;
  if (const std::exception_ptr loi = std::current_exception()) {
    try {
      std::rethrow_exception(loi);
    } catch (const std::bad_alloc&) {
    } catch (...) {
      hetBoNho = false;
    }
  }
  if (!hetBoNho) std::abort();
  std::cout.flush();
  HetBoNho();
}

}  // namespace

int main(int argc, char** argv) {
  laMenu = argc <= 1;
  std::set_terminate(KhiPhaiDung);
  std::unique_ptr<QuanLyGiai> giai;
  std::optional<ThietLapManHinh> manHinh;
  // Everything the run needs before the menu is made here, so this is the one place where
  // running out of memory at start is met.
  try {
    // Our own stream buffers: rows are written in large blocks, and std::cin stays tied to
    // std::cout, so every prompt is flushed before the program waits.
    std::ios::sync_with_stdio(false);
    manHinh.emplace(std::cin, std::cout);
    const std::vector<std::string> thamSo = ThamSoDongLenh(argc, argv);
    if (!thamSo.empty()) return XuLyThamSo(thamSo);
    // Several MB of records: on the heap, for the whole run.
    giai = std::make_unique<QuanLyGiai>(HeThongTep::CuaMay(), "GiaiDau.txt", "output.TXT");
  } catch (const std::bad_alloc&) {
    HetBoNho();
  }
  menu(*giai);
  return 0;
}
