#ifndef GIAIDAU_PLATFORM_CHUYENUTF16_H_
#define GIAIDAU_PLATFORM_CHUYENUTF16_H_

// Turns the UTF-16 text a console hands over for typed lines into the UTF-8 bytes the rest of the
// program reads, piece by piece as it arrives: a surrogate pair or a CR LF split between two
// pieces still comes out whole. Typed line ends CR LF become LF, as the C runtime's text mode
// gives them; a Ctrl+Z (U+001A) ends the typed input, as it does in a Windows console. Text that
// is not typed (the arguments) is converted whole, as it stands.

#include <cstddef>
#include <string>
#include <string_view>

class ChuyenUtf16 {
 public:
  // Appends the UTF-8 form of `n` code units at `p` to `ra`. False once a Ctrl+Z was met: what
  // came before it is in `ra`, the rest is dropped, and later calls append nothing. A surrogate
  // without its partner becomes U+FFFD.
  bool Them(const char16_t* p, std::size_t n, std::string* ra);

  // The UTF-8 form of `text`, every unit kept (CR, Ctrl+Z and all). A surrogate without its
  // partner becomes U+FFFD.
  static std::string ThanhUtf8(std::u16string_view text);

 private:
  char16_t nuaCaoCho_ = 0;  // a high surrogate waiting for its low half
  bool crCho_ = false;      // a CR waiting to see whether LF follows
  bool het_ = false;
};

#endif  // GIAIDAU_PLATFORM_CHUYENUTF16_H_
