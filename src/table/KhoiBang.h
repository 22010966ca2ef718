// A block of table text under construction, and the one writer of table cells.
//
// A listing, a found team or a points table is built as one block, which is then written whole
// to every destination.
#ifndef GIAIDAU_TABLE_KHOIBANG_H_
#define GIAIDAU_TABLE_KHOIBANG_H_

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "text/DoRong.h"

class KhoiBang {
 public:
  KhoiBang() = default;
  KhoiBang(const KhoiBang&) = delete;
  KhoiBang& operator=(const KhoiBang&) = delete;

  // Appends "|" and `giaTri` left-aligned in a cell `rong` display columns wide. A wider value
  // is written whole: nothing is ever cut.
  void ThemO(std::string_view giaTri, std::size_t rong);
  // The same for an integer in plain decimal, a minus sign and digits of one column each.
  void ThemO(std::int32_t so, std::size_t rong);

  // The closing "|" of a row and its line end.
  void KetThucDong() { ThemNguyenVan(kCuoiHang); }

  // Ready-made text: a title, a separator line, a header row.
  void ThemNguyenVan(std::string_view chu);

  std::string_view Xem() const {
    return std::string_view(dau_, static_cast<std::size_t>(con_ - dau_));
  }

  // Empties the block and keeps its storage for the next one.
  void Xoa() { con_ = dau_; }

  // Makes room for `n` more bytes at once, so that a block whose size is about known is not
  // copied as it grows.
  void DuTru(std::size_t n) { DamBaoCho(n); }

  // Empties the block and writes it into the `n` bytes at `dau`, which the caller keeps for as
  // long as the block is used; past them the block goes on in storage of its own.
  void MuonPhong(char* dau, std::size_t n) {
    dau_ = dau;
    con_ = dau;
    het_ = dau + n;
  }

  // Writes the block to `ra`; the block stays as it is.
  void GhiRa(std::ostream& ra) const;

 private:
  // Room past the cursor that every write may use: padding is copied in runs of this size.
  static constexpr std::size_t kDuPhong = 32;
  static constexpr char kTrang[kDuPhong + 1] = "                                ";
  static_assert(std::char_traits<char>::length(kTrang) == kDuPhong,
                "a run of padding is kDuPhong spaces");
  static constexpr std::string_view kCuoiHang = "|\n";
  static constexpr std::size_t kSoChuToiDa = 11;  // "-2147483648"

  // Makes sure `n` bytes (and kDuPhong spare ones) can be written at con_.
  void DamBaoCho(std::size_t n);
  void MoRong(std::size_t n);

  // The one cell writer: "|", `giaTri` and its padding at `p`, which has room for them and
  // kDuPhong spare bytes. Returns the end of the cell.
  static char* DienO(char* p, std::string_view giaTri, std::size_t rong);
  // The same for a number.
  static char* DienO(char* p, std::int32_t so, std::size_t rong);
  // Spaces at `p` after a value `doRong` columns wide, up to `rong` columns; returns their end.
  static char* ThemDem(char* p, std::size_t doRong, std::size_t rong);
  // Copies `giaTri` to `dich` and says whether all its bytes are ASCII.
  static bool ChepVaKiemAscii(char* dich, std::string_view giaTri);

  // Not zero-filled: a listing's block is megabytes, and every byte in use is written.
  std::unique_ptr<char[]> luuTru_;
  char* dau_ = nullptr;  // the start of the block: luuTru_, or room lent by MuonPhong
  char* con_ = nullptr;  // where the next byte goes
  char* het_ = nullptr;  // the end of the room
};

// Every cell of every table passes through the functions below, so they are inline: what a call
// for each cell costs is in bench/README.md, "Why the fast paths".

inline void KhoiBang::ThemO(std::string_view giaTri, std::size_t rong) {
  DamBaoCho(1 + giaTri.size() + rong);
  con_ = DienO(con_, giaTri, rong);
}

inline void KhoiBang::ThemO(std::int32_t so, std::size_t rong) {
  DamBaoCho(1 + kSoChuToiDa + rong);
  con_ = DienO(con_, so, rong);
}

inline void KhoiBang::ThemNguyenVan(std::string_view chu) {
  DamBaoCho(chu.size());
  if (!chu.empty()) std::memcpy(con_, chu.data(), chu.size());
  con_ += chu.size();
}

inline void KhoiBang::DamBaoCho(std::size_t n) {
  if (static_cast<std::size_t>(het_ - con_) < n + kDuPhong) MoRong(n + kDuPhong);
}

// The padding counts display columns (bang::DoRong); a value of ASCII bytes only has one column
// a byte, which the copy finds out on the way.
inline char* KhoiBang::DienO(char* p, std::string_view giaTri, std::size_t rong) {
  *p++ = '|';
  const bool ascii = ChepVaKiemAscii(p, giaTri);
  p += giaTri.size();
  return ThemDem(p, ascii ? giaTri.size() : bang::DoRong(giaTri), rong);
}

inline char* KhoiBang::DienO(char* p, std::int32_t so, std::size_t rong) {
  *p++ = '|';
  char* const het = std::to_chars(p, p + kSoChuToiDa, so).ptr;
  return ThemDem(het, static_cast<std::size_t>(het - p), rong);
}

inline char* KhoiBang::ThemDem(char* p, std::size_t doRong, std::size_t rong) {
  const std::size_t dem = doRong < rong ? rong - doRong : 0;
  // Cells are narrower than kDuPhong: copying a whole run is a couple of stores.
  if (dem <= kDuPhong) {
    std::memcpy(p, kTrang, kDuPhong);
  } else {
    std::memset(p, ' ', dem);
  }
  return p + dem;
}

// One pass copies and looks, a word at a time, the last word overlapping the one before.
inline bool KhoiBang::ChepVaKiemAscii(char* dich, std::string_view giaTri) {
  const char* nguon = giaTri.data();
  const std::size_t n = giaTri.size();
  std::uint64_t gop = 0;
  if (n >= 8) {
    std::uint64_t tu;
    for (std::size_t i = 0; i + 8 < n; i += 8) {
      std::memcpy(&tu, nguon + i, 8);
      std::memcpy(dich + i, &tu, 8);
      gop |= tu;
    }
    std::memcpy(&tu, nguon + n - 8, 8);
    std::memcpy(dich + n - 8, &tu, 8);
    gop |= tu;
  } else if (n >= 4) {
    std::uint32_t truoc;
    std::uint32_t sau;
    std::memcpy(&truoc, nguon, 4);
    std::memcpy(&sau, nguon + n - 4, 4);
    std::memcpy(dich, &truoc, 4);
    std::memcpy(dich + n - 4, &sau, 4);
    gop = truoc | sau;
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      dich[i] = nguon[i];
      gop |= static_cast<unsigned char>(nguon[i]);
    }
  }
  return (gop & 0x8080808080808080u) == 0;
}

#endif  // GIAIDAU_TABLE_KHOIBANG_H_
