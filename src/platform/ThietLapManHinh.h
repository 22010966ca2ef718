#ifndef GIAIDAU_PLATFORM_THIETLAPMANHINH_H_
#define GIAIDAU_PLATFORM_THIETLAPMANHINH_H_

// The console of one run, set up so that Windows shows and takes the same bytes as Linux.
// On Windows: standard input, output and error in binary mode (no CR added to a line, a ^Z in a
// piped file is data); while standard output is a console, the UTF-8 output code page, restored
// at the end (and on Ctrl+C); while standard input is a console, typed lines read as UTF-16 and
// handed to `vao` as UTF-8; and when the program has a console of its own (started by a double
// click), the folder of the .exe as the working folder, so that the GiaiDau.txt beside it is read.
// Elsewhere it changes nothing.

#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>

class ThietLapManHinh {
 public:
  // Call once, before anything is read or written, with std::cin and std::cout.
  ThietLapManHinh(std::istream& vao, std::ostream& ra);
  // Flushes `ra`, gives `vao` back its own buffer and restores the console's code page.
  ~ThietLapManHinh();
  ThietLapManHinh(const ThietLapManHinh&) = delete;
  ThietLapManHinh& operator=(const ThietLapManHinh&) = delete;

 private:
  std::istream& vao_;
  std::ostream& ra_;
  std::unique_ptr<std::streambuf> banPhim_;  // the typed-line reader, when installed
  std::streambuf* dauVaoCu_ = nullptr;
  unsigned int maTrangCu_ = 0;  // the output code page to restore; 0 when unchanged
};

#endif  // GIAIDAU_PLATFORM_THIETLAPMANHINH_H_
