// A block of table text under construction, and the one writer of table cells.
//
// Listings are built a block at a time (a team with its squad, a match row) and written to the
// stream in one call, so a cell costs a few stores rather than a trip through the stream.
#ifndef GIAIDAU_RECORDS_KHOIBANG_H_
#define GIAIDAU_RECORDS_KHOIBANG_H_

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

#include "records/DoRong.h"

class KhoiBang {
 public:
  KhoiBang() : con_(luuTru_.data()), het_(con_) {}
  KhoiBang(const KhoiBang&) = delete;
  KhoiBang& operator=(const KhoiBang&) = delete;

  // A text cell and a number cell: the value and the cell's width in display columns.
  struct OChu {
    std::string_view giaTri;
    std::size_t rong;
  };
  struct OSo {
    std::int32_t so;
    std::size_t rong;
  };

  // Appends "|" and `giaTri` left-aligned in a cell `rong` display columns wide. A wider value
  // is written whole: nothing is ever cut.
  void ThemO(std::string_view giaTri, std::size_t rong) { ThemCacO(OChu{giaTri, rong}); }

  // The same for an integer in plain decimal.
  void ThemO(std::int32_t so, std::size_t rong) { ThemCacO(OSo{so, rong}); }

  // The closing "|" of a row and its line end.
  void KetThucDong() { Them(kCuoiHang); }

  // Several cells at once; room is made once for all of them.
  template <class... Cac>
  void ThemCacO(const Cac&... o) {
    DamBaoCho((ChoToiDa(o) + ...));
    char* p = con_;
    ((p = Ghi(p, o)), ...);
    con_ = p;
  }

  // A whole row at once: its cells, then the row ending.
  template <class... Cac>
  void ThemHang(const Cac&... o) {
    DamBaoCho((ChoToiDa(o) + ...) + kCuoiHang.size());
    char* p = con_;
    ((p = Ghi(p, o)), ...);
    std::memcpy(p, kCuoiHang.data(), kCuoiHang.size());
    con_ = p + kCuoiHang.size();
  }

  // Ready-made text: a title, a separator line, a header row.
  void Them(std::string_view chu) {
    DamBaoCho(chu.size());
    if (!chu.empty()) std::memcpy(con_, chu.data(), chu.size());
    con_ += chu.size();
  }

  std::string_view Xem() const {
    return std::string_view(luuTru_.data(), static_cast<std::size_t>(con_ - luuTru_.data()));
  }

  // Empties the block and keeps its storage for the next one.
  void Xoa() { con_ = luuTru_.data(); }

  // Writes the block to `ra`, then empties it.
  void GhiRa(std::ostream& ra);

 private:
  // Room past the cursor that every write may use: padding is copied in runs of this size.
  static constexpr std::size_t kDuPhong = 32;
  static constexpr char kTrang[kDuPhong + 1] = "                                ";
  static_assert(std::char_traits<char>::length(kTrang) == kDuPhong,
                "a run of padding is kDuPhong spaces");
  static constexpr std::string_view kCuoiHang = "|\n";
  static constexpr std::size_t kSoChuToiDa = 11;  // "-2147483648"

  // Makes sure `n` bytes (and kDuPhong spare ones) can be written at con_.
  void DamBaoCho(std::size_t n) {
    if (static_cast<std::size_t>(het_ - con_) < n + kDuPhong) MoRong(n + kDuPhong);
  }
  void MoRong(std::size_t n);

  // The most bytes a cell can take, with its "|".
  static std::size_t ChoToiDa(const OChu& o) { return 1 + o.giaTri.size() + o.rong; }
  static constexpr std::size_t ChoToiDa(const OSo& o) { return 1 + kSoChuToiDa + o.rong; }

  // The one cell writer. Writes at `p`, which has room for ChoToiDa(o) bytes and kDuPhong
  // spare ones, and returns the end of the cell. Bytes go through a local cursor, as a store
  // through char* could alias con_ itself.
  static char* Ghi(char* p, const OChu& o) {
    *p++ = '|';
    const bool ascii = ChepVaKiemAscii(p, o.giaTri);
    p += o.giaTri.size();
    return ThemDem(p, ascii ? o.giaTri.size() : bang::DoRong(o.giaTri), o.rong);
  }
  static char* Ghi(char* p, const OSo& o) {
    *p++ = '|';
    char* const cuoi = std::to_chars(p, p + kSoChuToiDa, o.so).ptr;
    // Digits and a minus sign: one column each.
    return ThemDem(cuoi, static_cast<std::size_t>(cuoi - p), o.rong);
  }

  // Spaces at `p` after a value `doRong` columns wide, up to `rong` columns; returns their end.
  static char* ThemDem(char* p, std::size_t doRong, std::size_t rong) {
    const std::size_t dem = doRong < rong ? rong - doRong : 0;
    // Cells are narrower than kDuPhong: copying a whole run is a couple of stores.
    if (dem <= kDuPhong) {
      std::memcpy(p, kTrang, kDuPhong);
    } else {
      std::memset(p, ' ', dem);
    }
    return p + dem;
  }

  // Copies `giaTri` to `dich` and says whether all its bytes are ASCII. One pass does both, a
  // word at a time (the last word overlapping the one before), since every cell comes here and
  // nearly every value is ASCII.
  static bool ChepVaKiemAscii(char* dich, std::string_view giaTri) {
    const char* p = giaTri.data();
    const std::size_t n = giaTri.size();
    std::uint64_t gop = 0;
    if (n > 16) {
      std::uint64_t tu;
      for (std::size_t i = 0; i + 8 < n; i += 8) {
        std::memcpy(&tu, p + i, 8);
        std::memcpy(dich + i, &tu, 8);
        gop |= tu;
      }
      std::memcpy(&tu, p + n - 8, 8);
      std::memcpy(dich + n - 8, &tu, 8);
      gop |= tu;
    } else if (n >= 8) {
      gop = ChepHaiTu<std::uint64_t>(dich, p, n);
    } else if (n >= 4) {
      gop = ChepHaiTu<std::uint32_t>(dich, p, n);
    } else {
      for (std::size_t i = 0; i < n; ++i) {
        dich[i] = p[i];
        gop |= static_cast<unsigned char>(p[i]);
      }
    }
    return (gop & 0x8080808080808080u) == 0;
  }

  // Copies `n` bytes, at least one word and at most two, as a first and a last word that may
  // overlap; returns the two words OR-ed together.
  template <class Tu>
  static std::uint64_t ChepHaiTu(char* dich, const char* p, std::size_t n) {
    Tu dau;
    Tu cuoi;
    std::memcpy(&dau, p, sizeof(Tu));
    std::memcpy(&cuoi, p + n - sizeof(Tu), sizeof(Tu));
    std::memcpy(dich, &dau, sizeof(Tu));
    std::memcpy(dich + n - sizeof(Tu), &cuoi, sizeof(Tu));
    return dau | cuoi;
  }

  std::string luuTru_;
  char* con_;  // where the next byte goes
  char* het_;  // the end of luuTru_
};

#endif  // GIAIDAU_RECORDS_KHOIBANG_H_
