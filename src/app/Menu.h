// The console front end: the numbered menu, its gate, and the dispatch of each choice to the
// tournament's operations.
#ifndef GIAIDAU_APP_MENU_H_
#define GIAIDAU_APP_MENU_H_

#include <istream>
#include <ostream>
#include <string_view>

#include "tournament/QuanLyGiai.h"

// The farewell that ends every run, and what a choice writes when memory runs out.
inline constexpr std::string_view kTamBiet = "Cam on thay co va cac ban da su dung chuong trinh\n";
inline constexpr std::string_view kKhongDuBoNho = "Khong du bo nho de thuc hien chuc nang nay\n";

// Shows the menu and runs choices read from `vao` until the user chooses 0 or input ends.
// Choices 2 to 6 are refused until choice 1 has run once. The warnings of a load, and the names
// near one a search did not find, go to `loiChuan`.
void menu(QuanLyGiai& giai, std::istream& vao, std::ostream& ra, std::ostream& loiChuan);

// The same on std::cin and std::cout, the warnings on std::cerr.
void menu(QuanLyGiai& giai);

#endif  // GIAIDAU_APP_MENU_H_
