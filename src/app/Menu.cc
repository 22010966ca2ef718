#include "app/Menu.h"

#include <cstdint>
#include <iostream>
#include <limits>
#include <string_view>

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
constexpr std::string_view kTamBiet = "Cam on thay co va cac ban da su dung chuong trinh\n";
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

void Ghi(std::ostream& ra, std::string_view chu) {
  ra.write(chu.data(), static_cast<std::streamsize>(chu.size()));
}

}  // namespace

void menu(QuanLyGiai& giai, std::istream& vao, std::ostream& ra) {
  int daNhapFile = 0;
  for (;;) {
    Ghi(ra, kMenu);
    ra.flush();
    std::int32_t so = 0;
    const LuaChon doc = DocLuaChon(vao, &so);
    if (doc == LuaChon::kHetDuLieu) so = 0;
    if (doc == LuaChon::kKhongPhaiSo) {
      Ghi(ra, kNhapSai);
      continue;
    }
    if (so == 0) {
      Ghi(ra, kTamBiet);
      ra.flush();
      return;
    }
    if (so == 1) {
      giai.NhapDanhSachDoiBongVaTranDauTuFile(ra);
      daNhapFile = 1;
      continue;
    }
    if (so < 0 || so > 6) {
      Ghi(ra, kNhapSai);
      continue;
    }
    if (daNhapFile == 0) {
      Ghi(ra, kChuaNhapFile);
      continue;
    }
    switch (so) {
      case 2:
        giai.XuatDanhSachCacDoiBongVaTranDau(ra);
        giai.GhiDanhSachCacDoiBongVaTranDauVaoFile(ra);
        break;
      case 3:
        giai.ThongKeTheoCanNangTren70kg(ra);
        break;
      case 4:
        giai.TiemKiemTheoTenDoiBong(vao, ra);
        break;
      case 5:
        giai.TinhDiemChoCacDoiBong(ra);
        break;
      case 6:
        giai.TimKiemTheoTenCauThu(vao, ra);
        break;
    }
  }
}

void menu(QuanLyGiai& giai) { menu(giai, std::cin, std::cout); }
