// The arguments a run was started with, in UTF-8, as the file layer takes paths. Windows hands
// `argv` over in the ANSI code page, where most Vietnamese letters become '?', so there they are
// read again from the UTF-16 command line; elsewhere they are `argv`'s own bytes.
#ifndef GIAIDAU_PLATFORM_THAMSO_H_
#define GIAIDAU_PLATFORM_THAMSO_H_

#include <string>
#include <vector>

// The arguments after the program's name, given main's `argc` and `argv`.
std::vector<std::string> ThamSoDongLenh(int argc, char** argv);

#endif  // GIAIDAU_PLATFORM_THAMSO_H_
