// A block of table text under construction, and the one writer of table cells.
//
// Listings are built a block at a time (a team with its squad, a match row) and written to the
// stream in one call, so a cell costs a few stores rather than a trip through the stream.
#ifndef GIAIDAU_RECORDS_KHOIBANG_H_
#define GIAIDAU_RECORDS_KHOIBANG_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

#include "records/DoRong.h"

class KhoiBang {
 public:
  // Appends "|" and `giaTri` left-aligned in a cell `rong` display columns wide. A wider value
  // is written whole: nothing is ever cut.
  void ThemO(std::string_view giaTri, std::size_t rong) {
    ThemO(giaTri, bang::DoRong(giaTri), rong);
  }

  // The same for an integer in plain decimal.
  void ThemO(std::int32_t so, std::size_t rong);

  // The closing "|" of a row and its line end.
  void KetThucDong() { Them("|\n"); }

  // Ready-made text: a title, a separator line, a header row.
  void Them(std::string_view chu) {
    if (!chu.empty()) std::memcpy(ChoTrong(chu.size()), chu.data(), chu.size());
  }

  std::string_view Xem() const { return std::string_view(du_.data(), dai_); }

  // Empties the block and keeps its storage for the next one.
  void Xoa() { dai_ = 0; }

  // Writes the block to `ra`, then empties it.
  void GhiRa(std::ostream& ra);

 private:
  static constexpr char kTrang[32] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                      ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                      ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

  // Makes room for `n` more bytes (and sizeof kTrang spare ones past them) and returns where
  // they start.
  char* ChoTrong(std::size_t n) {
    if (du_.size() - dai_ < n + sizeof kTrang) MoRong(n + sizeof kTrang);
    char* o = du_.data() + dai_;
    dai_ += n;
    return o;
  }
  void MoRong(std::size_t n);

  // The one cell writer; `doRong` is the display width of `giaTri`.
  void ThemO(std::string_view giaTri, std::size_t doRong, std::size_t rong) {
    const std::size_t dem = doRong < rong ? rong - doRong : 0;
    char* o = ChoTrong(1 + giaTri.size() + dem);
    *o = '|';
    if (!giaTri.empty()) std::memcpy(o + 1, giaTri.data(), giaTri.size());
    char* trang = o + 1 + giaTri.size();
    // Every cell of the tables is narrower than kTrang: a fixed-size copy is a couple of
    // stores. ChoTrong leaves that much spare room, so it may run past the padding.
    if (dem <= sizeof kTrang) {
      std::memcpy(trang, kTrang, sizeof kTrang);
    } else {
      std::memset(trang, ' ', dem);
    }
  }

  std::string du_;  // the storage: its size is the room, dai_ of it written
  std::size_t dai_ = 0;
};

#endif  // GIAIDAU_RECORDS_KHOIBANG_H_
