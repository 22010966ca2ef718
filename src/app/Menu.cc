#include "app/Menu.h"

#include <cstdint>
#include <iostream>
#include <limits>
#include <new>
#include <string_view>

#include "table/GhiChu.h"

namespace {

constexpr std::string_view kMenu =
    "\n==================================MENU=======================================\n"
    "0. Thoat chuong trinh\n"
    "1. Nhap danh sach doi bong va ti so tu file GiaiDau.txt\n"
    "2. Xuat danh sach doi bong va tran dau tren man hinh va ra file output.txt\n"
    "3. Thong ke theo tat ca cac cau thu theo can nang 70 kg\n"
    "4. Tim kiem theo ten doi bong\n"
    "5. Tinh diem cho cac doi bong den thoi diem hien tai va ghi vao file output.txt\n"
    "6. Tim kiem theo ten cau thu\n"
    "Nhap lua chon: ";
constexpr std::string_view kChuaNhapFile =
    "Can doc thong tin tu file GiaiDau.txt(Chuc nang 1) moi duoc su dung chuc nang nay\n";
constexpr std::string_view kNhapSai = "Ban da nhap sai. Vui long nhap(0->6)\n";

enum class LuaChon { kCoSo, kKhongPhaiSo, kHetDuLieu };

// Reads one choice by formatted input. Several numbers on a line are taken one per call; text
// that is not a number, or a number beyond 32 bits, costs the rest of its line.
LuaChon DocLuaChon(std::istream& vao, std::int32_t* so) {
  vao >> std::ws;
  if (!vao || vao.peek() == std::istream::traits_type::eof()) return LuaChon::kHetDuLieu;
  if (vao >> *so) return LuaChon::kCoSo;
  // A typo must not end the program: forget the failure and the rest of the line.
  vao.clear();
  vao.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  return LuaChon::kKhongPhaiSo;
}

// Runs choice `so`, 1 to 6.
void ChayLuaChon(QuanLyGiai& giai, std::int32_t so, std::istream& vao, std::ostream& ra,
                 std::ostream& loiChuan) {
  switch (so) {
    case 1:
      giai.NhapDanhSachDoiBongVaTranDauTuFile(ra, loiChuan);
      break;
    case 2:
      giai.XuatVaGhiDanhSachCacDoiBongVaTranDau(ra, loiChuan);
      break;
    case 3:
      giai.ThongKeTheoCanNangTren70kg(ra);
      break;
    case 4:
      giai.TiemKiemTheoTenDoiBong(vao, ra, loiChuan);
      break;
    case 5:
      giai.TinhDiemChoCacDoiBong(ra, loiChuan);
      break;
    case 6:
      giai.TimKiemTheoTenCauThu(vao, ra, loiChuan);
      break;
  }
}

}  // namespace

void menu(QuanLyGiai& giai, std::istream& vao, std::ostream& ra, std::ostream& loiChuan) {
  bool daNhapFile = false;
  for (;;) {
    GhiChu(ra, kMenu);
    ra.flush();
    std::int32_t so = 0;
    const LuaChon doc = DocLuaChon(vao, &so);
    if (doc == LuaChon::kHetDuLieu) so = 0;
    if (doc == LuaChon::kKhongPhaiSo) {
      GhiChu(ra, kNhapSai);
      continue;
    }
    if (so == 0) {
      GhiChu(ra, kTamBiet);
      ra.flush();
      return;
    }
    if (so < 0 || so > 6) {
      GhiChu(ra, kNhapSai);
      continue;
    }
    if (so == 1) {
      daNhapFile = true;
    } else if (!daNhapFile) {
      GhiChu(ra, kChuaNhapFile);
      continue;
    }
    try {
      ChayLuaChon(giai, so, vao, ra, loiChuan);
    } catch (const std::bad_alloc&) {
      // The one place where every choice meets running out of memory: whatever it had written
      // stays, and the menu goes on. The console stream's buffer never allocates, but should a
      // stream have turned the failure into badbit, clearing it lets the message and the menu
      // through.
      ra.clear();
      GhiChu(ra, kKhongDuBoNho);
    }
  }
}

void menu(QuanLyGiai& giai) { menu(giai, std::cin, std::cout, std::cerr); }
