// The console front end: the numbered menu, its gate, and the dispatch of each choice to the
// tournament's operations.
#ifndef GIAIDAU_APP_MENU_H_
#define GIAIDAU_APP_MENU_H_

#include <istream>
#include <ostream>

#include "tournament/QuanLyGiai.h"

// Shows the menu and runs choices read from `vao` until the user chooses 0 or input ends.
// Choices 2 to 6 are refused until choice 1 has run once.
void menu(QuanLyGiai& giai, std::istream& vao, std::ostream& ra);

// The same on std::cin and std::cout.
void menu(QuanLyGiai& giai);

#endif  // GIAIDAU_APP_MENU_H_
