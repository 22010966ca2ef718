// How a value that came from outside (a field or a line of a file, a typed name, a file
// argument) is shown inside a message, so that a message stays one plain line of text whatever
// the value holds, and every message shows values alike.
#ifndef GIAIDAU_TEXT_HIENTHI_H_
#define GIAIDAU_TEXT_HIENTHI_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace hienthi {

// How many terminal columns of a value a message shows at most: some 60 letters, Vietnamese
// or not, where a count of bytes would show as few as 20.
inline constexpr std::size_t kSoCotToiDa = 60;
// How many marks (bang::DoRong's 0 columns) in a row a message shows at most: they take no
// column, so a letter with thousands of them would make a message as long as its line. Unicode's
// stream-safe text stacks no more than 30.
inline constexpr std::size_t kSoDauToiDa = 30;

// `giaTri` as a message shows it: as many whole characters as fit in kSoCotToiDa columns once
// shown (bang::DoRong), up to the first mark past kSoDauToiDa in a row, then "..." when something
// was left out. A tab is written \t. Written as
// \xNN, byte by byte: other control bytes (C0 and DEL), bytes that are not part of well-formed
// UTF-8, and the bytes of a C1 or bidirectional control character (utf8::LaDieuKhien). A
// character no one can see (vohinh::LaVoHinh) and a space that looks like U+0020 but is not
// (vohinh::LaKhoangTrangLa) are written <U+XXXX>, the code point as MaSo writes it. Everything
// else is shown as it is.
std::string GiaTri(std::string_view giaTri);

// `giaTri` as GiaTri shows it, unless that shows it as GiaTri shows `khac`, which it is not (the
// two differ past the cut: a space at the end, two spaces in a row far in): then the part of it
// from a few characters before where the two first differ, after "...", so that two names a
// message compares never look the same.
std::string GiaTriKhacVoi(std::string_view giaTri, std::string_view khac);

// A path as a message shows it: escaped as GiaTri escapes a value, but whole, since a folder cut
// short no longer says where to look.
std::string DuongDan(std::string_view duongDan);

// The code point `kyTu` as Unicode writes it: "U+" and at least four upper-case hex digits.
std::string MaSo(char32_t kyTu);

}  // namespace hienthi

#endif  // GIAIDAU_TEXT_HIENTHI_H_
