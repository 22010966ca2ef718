// The pieces every ruled table is made of: its columns, its separator line and header row, its
// opening, and rows whose cells follow the order of the table's columns.
//
// Each table names its columns with an enum of its own and lists them once, left to right, in
// an array of Cot kept beside the code that prints it. Rows are written from that array, so
// reordering a table's columns means reordering its array.
#ifndef GIAIDAU_RECORDS_BANG_H_
#define GIAIDAU_RECORDS_BANG_H_

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "records/KhoiBang.h"

namespace bang {

// One column: what fills it (a name from the table's enum), its title, its width in display
// columns.
template <class Ten>
struct Cot {
  Ten ten;
  std::string_view tieuDe;
  std::size_t rong;
};

// Where the column named `ten` stands in `cot`.
template <class Ten, std::size_t N>
constexpr std::size_t ViTri(const Cot<Ten> (&cot)[N], Ten ten) {
  for (std::size_t i = 0; i < N; ++i) {
    if (cot[i].ten == ten) return i;
  }
  return N;
}

// A table's two fixed lines, built once from its columns: the separator line ("+", then for
// each column a run of dashes as wide as the column and "+", then "\n") and the header row
// (each title as a cell of its column, then the row ending).
class BoCuc {
 public:
  template <class Ten, std::size_t N>
  explicit BoCuc(const Cot<Ten> (&cot)[N]) : vach_("+") {
    KhoiBang hang;
    for (const Cot<Ten>& c : cot) {
      hang.ThemO(c.tieuDe, c.rong);
      vach_.append(c.rong, '-');
      vach_.push_back('+');
    }
    hang.KetThucDong();
    vach_.push_back('\n');
    tieuDe_ = hang.Xem();
  }

  const std::string& Vach() const { return vach_; }
  const std::string& TieuDe() const { return tieuDe_; }

 private:
  std::string vach_;
  std::string tieuDe_;
};

// The opening of a table: its title, the separator line, the header row, the separator line.
void ThemDauBang(KhoiBang& khoi, std::string_view tieuDe, const BoCuc& boCuc);

namespace chi_tiet {

inline KhoiBang::OChu TaoO(std::string_view giaTri, std::size_t rong) { return {giaTri, rong}; }
inline KhoiBang::OSo TaoO(std::int32_t so, std::size_t rong) { return {so, rong}; }

template <const auto& kCot, std::size_t I, class GiaTri>
auto OCot(const GiaTri& giaTri) {
  using Ten = decltype(kCot[0].ten);
  return TaoO(giaTri(std::integral_constant<Ten, kCot[I].ten>()), kCot[I].rong);
}

template <const auto& kCot, std::size_t Dau, bool KetThucDong, class GiaTri, std::size_t... I>
void Them(KhoiBang& khoi, const GiaTri& giaTri, std::index_sequence<I...>) {
  if constexpr (KetThucDong) {
    khoi.ThemHang(OCot<kCot, Dau + I>(giaTri)...);
  } else {
    khoi.ThemCacO(OCot<kCot, Dau + I>(giaTri)...);
  }
}

}  // namespace chi_tiet

// Appends the cells of the columns kCot[Dau] to kCot[Cuoi - 1], in that order. `giaTri(ten)`
// returns what fills the column named `ten`, a std::string_view or a std::int32_t; `ten` comes
// as a std::integral_constant, so the kind and width of every cell are fixed when compiling.
template <const auto& kCot, std::size_t Dau = 0, std::size_t Cuoi = std::size(kCot), class GiaTri>
void ThemCacO(KhoiBang& khoi, const GiaTri& giaTri) {
  chi_tiet::Them<kCot, Dau, false>(khoi, giaTri, std::make_index_sequence<Cuoi - Dau>());
}

// The same, then the row ending.
template <const auto& kCot, std::size_t Dau = 0, std::size_t Cuoi = std::size(kCot), class GiaTri>
void ThemHang(KhoiBang& khoi, const GiaTri& giaTri) {
  chi_tiet::Them<kCot, Dau, true>(khoi, giaTri, std::make_index_sequence<Cuoi - Dau>());
}

}  // namespace bang

#endif  // GIAIDAU_RECORDS_BANG_H_
