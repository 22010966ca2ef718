// The check step's line reader: hands back the lines of a text one after another, from one
// position in it, each with what a look at its bytes found (its '#', its first control
// character). The look is the load's hot loop, every byte of the file once: Quet takes sixteen
// bytes at a time (ByteDung.h), QuetTungByte is the plain way it must agree with.
#ifndef GIAIDAU_RECORDS_BODOCDONG_H_
#define GIAIDAU_RECORDS_BODOCDONG_H_

#include <cstdint>
#include <optional>
#include <string_view>

// The '#' of a line: the places in the text of the first kToiDa, and how many it holds in all.
struct PhanCachCuaDong {
  // The most a record line needs the places of: a player line's six (LoaiDong.h).
  static constexpr int kToiDa = 6;
  std::uint32_t viTri[kToiDa];
  int so = 0;
};

// A line that is not blank: its number (from 1), its text without the line end, the bytes of its
// first control character (empty when it holds none), and its '#'.
struct Dong {
  std::uint32_t so = 0;
  std::string_view chu;
  std::string_view dieuKhien;
  PhanCachCuaDong phanCach;
};

class BoDocDong {
 public:
  // Starts after a byte order mark, which is no part of the first line.
  explicit BoDocDong(std::string_view noiDung);
  // The next line that is not blank; nothing at the end of the text.
  std::optional<Dong> Tiep();
  // The lines passed so far, blank ones included.
  std::uint32_t SoDong() const { return soDong_; }
  // Where the text not yet read begins.
  const char* ViTri() const { return viTri_; }

  // What the look at a line's bytes found besides its '#'.
  struct KetQuaQuet {
    // Where the line's own bytes stop: at a line feed, at a control byte that refuses the line
    // (any but a tab, or a CR right before a line feed), or at `het`.
    const char* dung;
    bool coByteCao;  // a byte 0x80-0xFF stands before `dung`
  };
  // Looks at the bytes from `tu` to `het` until the line's stop, noting in `phanCach` (emptied
  // first) the '#' before it, as places counted from `goc`.
  static KetQuaQuet Quet(const char* goc, const char* tu, const char* het,
                         PhanCachCuaDong* phanCach);
  // The same, one byte at a time.
  static KetQuaQuet QuetTungByte(const char* goc, const char* tu, const char* het,
                                 PhanCachCuaDong* phanCach);

 private:
  const char* goc_;  // the text's first byte, from which a line's places count
  const char* het_;
  const char* viTri_;
  std::uint32_t soDong_ = 0;
};

#endif  // GIAIDAU_RECORDS_BODOCDONG_H_
