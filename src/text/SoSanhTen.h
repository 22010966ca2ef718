// Whether a typed name is a stored one, for the team and player searches: the same bytes, or the
// same text in another Unicode form, such as a Vietnamese letter typed precomposed in one and as
// a base letter with combining marks in the other (canonical equivalence, compared through the
// canonical decomposition, NFD, of both). Nothing else is forgiven: case, spaces, punctuation
// and compatibility forms (full-width letters, ligatures) still count, and text that is not
// valid UTF-8 is compared byte for byte. The character data is Unicode 14.0.
#ifndef GIAIDAU_TEXT_SOSANHTEN_H_
#define GIAIDAU_TEXT_SOSANHTEN_H_

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace sosanh {

// True when a and b are the same name: the same bytes, or both valid UTF-8 and canonically
// equivalent.
bool CungTen(std::string_view a, std::string_view b);

// The name without its diacritics: decomposed, combining marks removed, đ/Đ as d/D; text that is
// not valid UTF-8 comes back unchanged.
std::string BoDau(std::string_view s);

// The canonical decomposition (NFD) of `s`; text that is not valid UTF-8 comes back unchanged.
std::string DangPhanTach(std::string_view s);

// The same as code points, into *ra; false when `s` is not valid UTF-8.
bool PhanTach(std::string_view s, std::u32string* ra);

// Appends the full canonical decomposition of the one code point `kyTu` to *ra, Hangul syllables
// included; `kyTu` itself when it has none. Its marks may need putting in order with those after.
void ThemPhanTach(char32_t kyTu, std::u32string* ra);

// Whether `s` holds more than `toiDa` combining marks in a row (default-ignorable ones aside),
// read from its well-formed UTF-8: a letter no real text stacks so many on, and a name that
// costs its length for every look at it. Stops at the first such run.
bool CoDauLienQuaNhieu(std::string_view s, std::size_t toiDa);

// One typed name compared with many stored ones, decomposed once: Khop(x) is CungTen(ten, x).
// A search owns one; it keeps its own room for decomposing the names it is given, so one object
// serves one search at a time.
class TenTimKiem {
 public:
  // `ten` must outlive this object.
  explicit TenTimKiem(std::string_view ten);

  // Whether `daLuu` is the typed name, as CungTen says.
  bool Khop(std::string_view daLuu) const;

 private:
  // The plain way: both names decomposed, then compared.
  bool KhopPhanTach(std::string_view daLuu) const;

  std::string_view ten_;
  bool laAscii_;
  std::size_t chiByte_ = 0;  // a stored name this long or shorter matches only byte for byte
  std::size_t toiDa_ = 0;    // a stored name longer than this never matches
  std::u32string phanTach_;  // ten_ decomposed, when it is valid and not ASCII
  // The stored name being compared, decomposed: room reused from name to name, which is no part
  // of what the object is.
  mutable std::u32string nhap_;
};

// A search calls this for every stored name, so it is inline and settles most pairs before the
// plain way, KhopPhanTach (what a call for each name costs: bench/README.md, "Why the fast
// paths").
inline bool TenTimKiem::Khop(std::string_view daLuu) const {
  if (daLuu.size() <= chiByte_) return daLuu == ten_;
  if (daLuu.size() > toiDa_) return false;
  if (daLuu == ten_) return true;
  if (laAscii_) {
    // An ASCII character is a starter, which marks never move across: where the names first
    // differ at an ASCII byte of the stored one, they differ.
    const auto khac = std::mismatch(daLuu.begin(), daLuu.end(), ten_.begin(), ten_.end()).first;
    if (static_cast<unsigned char>(*khac) < 0x80) return false;
  }
  return KhopPhanTach(daLuu);
}

}  // namespace sosanh

#endif  // GIAIDAU_TEXT_SOSANHTEN_H_
